// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "widgets/appearance.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

// The pictures' icons, one for each path for the whole run. An icon made
// afresh gives its picture a new identity, under which Qt's pixmap cache
// (QPixmapCache, 10 MiB) keeps one more copy, so a window opened again and
// again would leave a picture behind each time. Emptied as the application
// ends, while Qt can still release the pictures.
QHash<QString, QIcon> &ArtworkIcons() {
    static QHash<QString, QIcon> icons;
    if (icons.isEmpty()) {
        qAddPostRoutine([] { ArtworkIcons().clear(); });
    }
    return icons;
}

// The faces of the dialog font that the system has, in the order of
// preference, looked up once. Where MS Sans Serif is missing, a face of
// Arial's metrics comes nearest to its narrow letters; the desktop's
// sans-serif comes last. A missing face is left out: for each script that
// a text needs and a face lacks, Qt asks the system for that face's
// fallbacks (a sort of every face that fontconfig knows, some 2.5 million
// instructions each, eleven of them for the Japanese window), only to go
// on to the next face of the list. The window draws the same either way.
const QStringList &DialogFamilies() {
    static const QStringList families = [] {
        const QStringList preferred = {
            QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
        QStringList present;
        for (const QString &family : preferred) {
            if (QFontDatabase::hasFamily(family)) {
                present << family;
            }
        }
        return present.isEmpty() ? preferred : present;
    }();
    return families;
}

}  // namespace

QFont DialogFont(qreal point_size, bool bold) {
    QFont font;
    font.setFamilies(DialogFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    font.setHintingPreference(kTextHinting);
    return font;
}

void HintApplicationFont() {
    QFont font = QGuiApplication::font();
    font.setHintingPreference(kTextHinting);
    QGuiApplication::setFont(font);
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/korvane/korvane-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/korvane/korvane-32.png"), QSize(32, 32));
    return icon;
}

QPixmap Artwork(const QString &path, const QSize &size, qreal device_pixel_ratio) {
    QHash<QString, QIcon> &icons = ArtworkIcons();
    auto icon = icons.find(path);
    if (icon == icons.end()) {
        // QIcon finds the "@2x" file beside the named one by itself.
        icon = icons.insert(path, QIcon(path));
    }
    return icon->pixmap(size, device_pixel_ratio);
}

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor &wanted, const QColor &background) {
    if (ContrastRatio(wanted, background) >= kReadableContrast) {
        return wanted;
    }
    // Below this luminance white stands out more than black does.
    const bool lighten = RelativeLuminance(background) < 0.179;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    wanted.getHslF(&hue, &saturation, &lightness);
    constexpr int kSteps = 100;
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const float l = lighten ? lightness + (1.0F - lightness) * t : lightness * (1.0F - t);
        const QColor candidate = QColor::fromHslF(hue, saturation, l);
        if (ContrastRatio(candidate, background) >= kReadableContrast) {
            return candidate;
        }
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor EdgeColour(const QPalette &palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // A little above the threshold, so that rounding in the display does
    // not take it below.
    constexpr double kWanted = kVisibleEdgeContrast + 0.3;
    constexpr int kSteps = 100;
    for (int step = 1; step <= kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(window.redF() + (text.redF() - window.redF()) * t),
            static_cast<float>(window.greenF() + (text.greenF() - window.greenF()) * t),
            static_cast<float>(window.blueF() + (text.blueF() - window.blueF()) * t));
        if (ContrastRatio(mixed, window) >= kWanted) {
            return mixed;
        }
    }
    return text;
}

QColor FocusColour(const QPalette &palette) {
    const QColor highlight = palette.color(QPalette::Highlight);
    return ContrastRatio(highlight, palette.color(QPalette::Window)) >= kVisibleEdgeContrast
               ? highlight
               : palette.color(QPalette::WindowText);
}

void SetTextColour(QWidget &label, const QColor &wanted, const QColor &background) {
    // The palette names the text colour alone, so that the label shows its
    // window's background, opaque or not. `background` is given rather than
    // read from the label: while its window hears of a new colour scheme,
    // the label still holds the old colours.
    QPalette text_only;
    text_only.setColor(QPalette::WindowText, ReadableColour(wanted, background));
    label.setPalette(text_only);
}

}  // namespace korvane
