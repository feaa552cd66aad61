#pragma once

#include "engine/ui/layout/box.h"

namespace ct {

/// A component that places the children in its box's flow.
class Layout : public Component, public BoxContent {
public:
    virtual void Arrange(const Rect& area) = 0;

protected:
    Box& OwnBox() const;
};

/// What is in a box: its layout, or else its children piled on the middle, or else its picture or text.
class ContentOf {
public:
    explicit ContentOf(Box& box);

    float MeasureWidth() const;
    float MeasureHeight(float width) const;
    void Arrange(const Rect& area) const;

private:
    Layout* layout;
    BoxContent* content = nullptr;
    std::vector<Box*> pile;
};

/// Children side by side or one below another. Hidden ones take no room.
class Stack : public Layout {
public:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Arrange(const Rect& area) override;

protected:
    virtual bool IsHorizontal() const = 0;

    float gap = 0;
    Align align = Align::Stretch; ///< Across the line.
    Align justify = Align::Start; ///< Along it; Stretch spreads them out.
    FIELDS(gap, align, justify)

private:
    std::vector<float> WishedLengths(const std::vector<Box*>& children, float width) const;
    float TotalLength(const std::vector<Box*>& children, const std::vector<float>& wished) const;
    std::vector<float> Lengths(const std::vector<Box*>& children, Vec2 room) const;
};

class Row final : public Stack {
public:
    Row() { align = justify = Align::Center; }

private:
    bool IsHorizontal() const override { return true; }
};

class Column final : public Stack {
    bool IsHorizontal() const override { return false; }
};

/// Equally wide columns, filled row by row. A row is as tall as its tallest child.
class Grid final : public Layout {
public:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    size_t Columns() const { return static_cast<size_t>(std::max(columns, 1)); }
    float CellWidth(float width) const;
    std::vector<float> RowHeights(const std::vector<Box*>& children, float cellWidth) const;

    int columns = 3;
    Vec2 gap;
    Align justify = Align::Start; ///< Of a last row that is not full.
    FIELDS(columns, gap, justify)
};

} // namespace ct
