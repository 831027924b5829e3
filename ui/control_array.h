#pragma once

#include <QWidget>

namespace korvane {

// The controls of a control array share one object name and are told apart
// by an index from 0, kept in this property.
inline constexpr char kControlIndexProperty[] = "index";

inline void SetControlIndex(QWidget *control, int index) {
    control->setProperty(kControlIndexProperty, index);
}

}  // namespace korvane
