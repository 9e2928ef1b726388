// A list that a call fills and drops again, such as a copy of a live list to walk while callbacks may change the
// list itself. Its storage is kept for the next scratch list of the same kind, so that once it has grown to fit, a
// frame makes such lists without allocating. Lists in use at once, one inside another's walk, have storage of their
// own. For the main thread.
#pragma once

#include <iterator>
#include <memory>
#include <vector>

namespace Engine {

template <class T>
class ScratchList {
public:
    ScratchList() : list(Take()) {}
    // A copy of the range.
    template <class Range>
    explicit ScratchList(const Range& range) : ScratchList() {
        list->assign(std::begin(range), std::end(range));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() {
        list->clear();
        Kept().push_back(std::move(list));
    }

    std::vector<T>& operator*() { return *list; }
    std::vector<T>* operator->() { return list.get(); }
    auto begin() { return list->begin(); }
    auto end() { return list->end(); }

private:
    // Never freed, so that a list dropped while the program ends still has somewhere to go.
    static std::vector<std::unique_ptr<std::vector<T>>>& Kept() {
        static auto* const kept = new std::vector<std::unique_ptr<std::vector<T>>>();
        return *kept;
    }
    static std::unique_ptr<std::vector<T>> Take() {
        auto& kept = Kept();
        if (kept.empty())
            return std::make_unique<std::vector<T>>();
        std::unique_ptr<std::vector<T>> taken = std::move(kept.back());
        kept.pop_back();
        return taken;
    }

    std::unique_ptr<std::vector<T>> list;
};

} // namespace Engine
