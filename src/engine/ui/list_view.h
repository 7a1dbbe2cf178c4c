// A scroll view that keeps only its visible cells, and uses those that leave for those that come.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace pup {

class ListView;

// What a list shows.
class ListDelegate {
public:
    virtual int GetNumberOfCells() const = 0;
    // Along the list's axis.
    virtual float GetCellViewSize(int index) const = 0;
    // Takes a cell with `list.TakeCell`, fills it for that index and returns its node.
    virtual Node& GetCellView(ListView& list, int index) = 0;

protected:
    ~ListDelegate() = default;
};

class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    // Between cells, and before the first and after the last.
    float spacing = 0;
    float padding = 0;

    template <std::derived_from<ListDelegate> T>
    void SetDelegate(T& source) {
        delegate = &source;
        delegateOwner = source;
    }

    // Shows the list from its start and binds the visible cells at once, in ascending order, even while hidden.
    void Reload();
    void ScrollToCell(int index);
    int CellCount() const { return static_cast<int>(spans.size()); }
    // Null while that cell is out of view.
    Node* CellAt(int index) const;

    // For the delegate: an active cell. The list makes it as broad as itself and as long as the delegate says.
    Node& TakeCell(const Template& source);
    template <class T>
    T& TakeCell(const Template& source) {
        return *Ref<T>(TakeCell(source).Get<T>());
    }

protected:
    void Scrolled() override;

private:
    struct Span {
        float start;
        float end;
    };
    struct Cell {
        Ref<Node> node;
        std::string templatePath;
    };

    void Bind(int index);
    void RecycleOutside(int first, int end);

    ListDelegate* delegate = nullptr;
    Ref<Object> delegateOwner;
    std::vector<Span> spans;
    std::vector<Cell> cells;
    std::map<int, Ref<Node>> bound;
};

}  // namespace pup
