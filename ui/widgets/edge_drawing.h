// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace korvane {

// Four bands `width` pixels wide along the inside of `rect`'s edges, in
// `colour`, over whatever is drawn there: the text boxes' edges and the
// picture's focus rectangle, which the styles draw faintly or not at all.
// Filled rather than drawn with qDrawPlainRect's pen: the two agree at
// whole scale factors, but at 125 % and 150 % the pen covers other device
// pixels, and how Qt rounds it there has changed between releases.
void DrawEdge(QPainter &painter, const QRect &rect, int width, const QColor &colour);

}  // namespace korvane
