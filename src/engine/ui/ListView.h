#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Widget.h"

namespace taltrove {

/// The widgets of one row object. It shows many items in its life, and its address never changes.
class ViewsHolder {
public:
    virtual ~ViewsHolder() = default;

    Handle<SceneObject> root;
    int itemIndex = -1;

    /// Finds the row's widgets, once, right after `root` was made.
    virtual void CollectViews() = 0;

protected:
    /// Points a field at the component of the child with that path; "" is the root itself.
    template <class T>
    void collect(Handle<T>& field, std::string_view path) {
        if (SceneObject* child = childAt(path)) field = child->get<T>();
    }

private:
    SceneObject* childAt(std::string_view path) const;
};

/// A scrolling list or grid that has row objects only for the items in view. Derive from `ListAdapter`.
/// Rows follow the items in the late step, which leaves the other hooks to derived classes.
class ListView : public Widget {
public:
    ListView() { takesPointer = true; }

    Handle<SceneObject> rowTemplate;  ///< An inactive child with a widget, copied for each row.
    float rowHeight = 72;
    float minCellWidth = 0;      ///< Above 0, as many rows of at least this width as fit stand side by side.
    Handle<Widget> emptyNotice;  ///< Optional; shown while the list has been without items for a moment.

    /// Binds the rows in view again, after their items changed in place.
    void refreshRows();
    /// Scrolls as little as needed to show the item.
    void reveal(int itemIndex);

protected:
    virtual int itemCount() const = 0;
    virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void bindRow(ViewsHolder& row) = 0;

    void scrollToTop() { scroller.jumpTo(0); }
    std::vector<ViewsHolder*> boundRows() const;

private:
    friend class PointerTarget;
    friend class WidgetTree;

    void onLateFrame() override;
    void paintOverChildren(Painter& painter) override;
    bool clipsChildren() const override { return true; }

    int columnCount() const;
    float barWidth() const;
    float rowTop(int itemIndex) const;
    void showItems(int first, int last);
    ViewsHolder& spareRow(int itemIndex);
    void placeRow(ViewsHolder& row) const;
    void updateEmptyNotice();
    /// Wheel notches to the first item with that caption; 0 when there is none or it is in view.
    int notchesToCaption(std::string_view caption);

    Transient<std::vector<std::unique_ptr<ViewsHolder>>> rows;
    Scroller scroller;
    bool areRowsStale = false;
    int itemToReveal = -1;
    float emptySeconds = 0;
};

/// A list of `Model` records, shown through rows whose widgets a `Holder` (a `ViewsHolder`) keeps.
template <class Model, class Holder>
class ListAdapter : public ListView {
public:
    /// Change it through the functions below, or call `refreshRows` afterwards.
    std::vector<Model> Data;

    void AddItemsAt(int index, const std::vector<Model>& models) {
        if (index < 0 || index > itemCount()) return;
        Data.insert(Data.begin() + index, models.begin(), models.end());
        refreshRows();
    }
    void RemoveItemsFrom(int index, int count) {
        if (index < 0 || count < 0 || count > itemCount() - index) return;
        Data.erase(Data.begin() + index, Data.begin() + index + count);
        refreshRows();
    }
    /// Replaces all items and returns to the top.
    void SetItems(std::vector<Model> models) {
        Data = std::move(models);
        scrollToTop();
        refreshRows();
    }
    void OnDataRetrieved(const std::vector<Model>& models) { AddItemsAt(itemCount(), models); }

    std::vector<Holder*> visibleRows() const {
        std::vector<Holder*> result;
        for (ViewsHolder* row : boundRows()) result.push_back(static_cast<Holder*>(row));
        return result;
    }

protected:
    /// Fills a new or recycled row from `Data[row.itemIndex]`; that index is always valid.
    /// Actions bound here may capture `this` and `&row`.
    virtual void UpdateViewsHolder(Holder& row) = 0;

    int itemCount() const final { return int(Data.size()); }
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int) override { return std::make_unique<Holder>(); }

private:
    void bindRow(ViewsHolder& row) final { UpdateViewsHolder(static_cast<Holder&>(row)); }
};

}  // namespace taltrove
