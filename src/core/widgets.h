#pragma once

#include "platform/clip.h"

namespace vorlane {

/// A countdown whose `then` is "random" moves its holder to one of this many first pages, drawn from
/// `palco.random` as the time runs out.
inline constexpr int kRandomPages = 30;

/// A bar that fills from the left.
class Meter : public Clip {
public:
    /// `share` runs from 0, empty, to 1, full.
    void fill(double share);
};

/// A list that follows a dragging finger with an ease, clipped to its box.
class ScrollList : public Clip {
public:
    /// Adds a part below the rows so far, centred, taking `height` units.
    Node& addRow(const std::string& part, double height, const Attributes& attributes = {});
    /// What holds the rows, and scrolls.
    Node& rows() const { return *children().front(); }

private:
    void setUp() override;
    void follow();

    double contentHeight_ = 0;
    double targY = 0;       ///< Where the rows are heading.
    double ptY = 0;         ///< The rows' offset from the finger.
    double pressedAt_ = 0;  ///< The finger's height when it came down.
    bool drag = false;
};

}  // namespace vorlane
