/*
 * Decodes UTF-8 and turns CR LF into LF for display.
 */
#include "display_text.h"

namespace korvane {

QString DisplayText(const std::string &text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace korvane
