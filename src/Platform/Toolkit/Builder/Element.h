#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Toolkit/Box.h"

#include <string_view>

namespace Platform {

/// A node of the interface while it is being built: a small value whose methods chain.
///
///     auto header = Row(screen, "Header").DockTop(150).Padding(32, 0).Spacing(24);
///     view.title = Label(header, "Title", "Settings").Grow();
///
/// It converts to its Node, and to a Handle of the node or of any component that Get() finds. Do not store one.
class Element {
public:
    /// Gives the node a Box if it has none.
    explicit Element(Node& node) : box(&node.GetOrAdd<Box>()) {}

    [[nodiscard]] Node& Owner() const { return box->Owner(); }
    [[nodiscard]] Box& OwnBox() const { return *box; }
    operator Node&() const { return Owner(); }

    template <class T>
    operator Handle<T>() const {
        if constexpr (std::same_as<T, Node>)
            return Handle<T>(Owner());
        else
            return Handle<T>(Get<T>());
    }

    /// Adds a component and returns it.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return Owner().Add<T>(std::forward<Args>(args)...);
    }

    /// Adds a component, unless it is there, and goes on with the chain.
    template <class T>
    Element With() const {
        Owner().GetOrAdd<T>();
        return *this;
    }

    /// The T of this node, or else the first below it, active or not. Throws if there is none.
    template <class T>
    [[nodiscard]] T& Get() const {
        T* found = Owner().GetInChildren<T>(Inactive::Included);
        return found ? *found : Owner().Require<T>();
    }

    /// The child with that name. Throws if there is none.
    [[nodiscard]] Element Child(std::string_view name) const;
    Element Hidden() const;

    // Its place, where no row, column or grid places it. A new element fills its parent.

    /// Fills the parent but for these margins.
    Element Stretch(const Insets& margins) const;
    Element Stretch(float margin = 0) const { return Stretch({margin, margin, margin, margin}); }
    /// A strip along one edge of the parent, `gap` away from that edge.
    Element DockTop(float height, float gap = 0) const;
    Element DockBottom(float height, float gap = 0) const;
    Element DockLeft(float width, float gap = 0) const;
    Element DockRight(float width, float gap = 0) const;
    /// Moves its edges inward from where they are.
    Element Inset(const Insets& margins) const;
    Element Inset(float x, float y) const { return Inset({x, x, y, y}); }
    /// Puts that point of it on the same point of the parent, the margins inward; give it a size as well.
    /// Along a centred axis the margin moves it right or up.
    Element Pin(Alignment point, float marginX = 0, float marginY = 0) const;
    Element Anchors(Vec2 min, Vec2 max) const;
    Element Pivot(float x, float y) const;
    Element Move(float right, float up) const;

    // Its size, in a group or out of one.

    Element Width(float width) const;
    Element Height(float height) const;
    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Size(float side) const { return Size(side, side); }
    /// A size that code may change later through the Box; a row or column around it makes room.
    Element ResizableSize(float width, float height) const;
    Element MinWidth(float width) const;
    Element MinHeight(float height) const;
    /// In a row or column, takes this share of the room that the others leave, whatever its own content needs.
    Element Grow(float share = 1) const;
    /// The row, column or grid around it leaves it out, so it is placed as above.
    Element IgnoreLayout() const;
    /// Out of a group: as wide or as high as its text or its cells need.
    Element FitWidth() const;
    Element FitHeight() const;
    Element FitContent() const { return FitWidth().FitHeight(); }
    /// Its height follows its width at this ratio of width to height.
    Element Aspect(float ratio) const;
    /// The largest box of that ratio that fits in the parent.
    Element FitInParent(float ratio) const;

    // Its children.

    /// Left to right, each centred vertically. A cell has the width that it is given or that its content needs.
    Element AsRow(float spacing = 0) const;
    /// Top to bottom, each as wide as the column, or centred in it if it was given a width.
    Element AsColumn(float spacing = 0) const;
    /// Rows of that many equal cells, centred; with 0 columns, as many as fit.
    Element AsGrid(int columns, Vec2 cellSize, float spacing = 0) const;
    /// These need one of the three above, or another LayoutGroup.
    Element Padding(const Insets& padding) const;
    Element Padding(float x, float y) const { return Padding({x, x, y, y}); }
    Element Padding(float all) const { return Padding(all, all); }
    Element Spacing(float spacing) const;
    /// Aligns its cells, or its text.
    Element Align(Alignment alignment) const;
    /// Hides whatever reaches out of it.
    Element Clip() const;

    // Its look.

    /// Colors its graphic; without one, gives it a plain background, which takes hits.
    Element Fill(Color color) const;
    Element Rounded(float radius) const;
    /// A circle, or a pill.
    Element Round() const;
    Element Border(float width, Color color) const;
    /// Only a band of that width along its edge.
    Element Ring(float width) const;
    /// Colors the texts and icons on it and in it.
    Element Ink(Color color) const;
    /// These change the first text on it or in it.
    Element FontSize(float size) const;
    Element Bold(bool bold = true) const;
    Element SingleLine() const;

    // Its input.

    /// Whether pointers stop at it. One that has no graphic gets an invisible one.
    Element TakeHits(bool takesHits = true) const;
    /// Makes it a Button.
    Element Clickable() const;
    /// Makes it a Button, if it is none, and subscribes to its clicks.
    Element OnClick(Callback<> callback) const;

private:
    Element Dock(Axis axis, float edge, float length, float gap) const;
    Element FixLength(Axis axis, float length) const;
    Element FitLength(Axis axis) const;
    void Unstretch(Axis axis) const;

    Box* box;
};

} // namespace Platform
