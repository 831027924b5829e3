#include "version_text.h"

namespace korvane {

std::string MakeVersionText(int major, int minor, int revision) {
    return "v" + std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

}  // namespace korvane
