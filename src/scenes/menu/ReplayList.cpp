/*
 * Shows the kept replays a page at a time in a fixed set of rows. The list is read when the object
 * is enabled, and paging and Watch work on that copy until the next time, with show() redrawing
 * after each change of page.
 */
#include "scenes/menu/ReplayList.h"

#include <algorithm>

#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace kr {

void ReplayList::onEnabled() {
    kept_ = services().replays().kept();
    page_ = 0;
    notice->setText("");
    show();
}

int ReplayList::pageCount() const {
    const int perPage = std::max(1, static_cast<int>(rows.size()));
    // Rounds up, so 11 replays in rows of 5 make (11 + 4) / 5 = 3 pages; an empty list still
    // counts as one.
    return std::max(1, (static_cast<int>(kept_.size()) + perPage - 1) / perPage);
}

void ReplayList::show() {
    const std::size_t first = static_cast<std::size_t>(page_) * rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t at = first + i;
        rows[i].row->setActive(at < kept_.size());
        if (at >= kept_.size()) continue;
        rows[i].title->setText(kept_[at].title);
        rows[i].detail->setText(kept_[at].detail);
    }
    empty->gameObject().setActive(kept_.empty());
    const bool paged = pageCount() > 1;
    pages->setText(paged ? std::to_string(page_ + 1) + " / " + std::to_string(pageCount()) : "");
    next->gameObject().setActive(paged);
    previous->gameObject().setActive(paged);
    next->setInteractable(page_ + 1 < pageCount());
    previous->setInteractable(page_ > 0);
}

void ReplayList::Next() {
    if (page_ + 1 >= pageCount()) return;
    ++page_;
    notice->setText("");
    show();
}

void ReplayList::Previous() {
    if (page_ == 0) return;
    --page_;
    notice->setText("");
    show();
}

void ReplayList::Watch(int row) {
    const std::size_t at =
        static_cast<std::size_t>(page_) * rows.size() + static_cast<std::size_t>(row);
    // The test for a negative row is needed: on the second page of 5 rows, row -1 would wrap round
    // to index 4, a replay of the page before.
    if (row < 0 || at >= kept_.size()) return;
    notice->setText(services().replays().play(kept_[at].id));
}

}  // namespace kr
