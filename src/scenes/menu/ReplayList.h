#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/replay/ReplayShelf.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Button;
class GameObject;
class Text;

// The replays page's list: the player's kept replays, newest first, a page
// of rows at a time, read again each time the page opens. Watch asks for a
// row's replay to be played; a replay that cannot be is said on the page.
class ReplayList : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct Row {
        Ref<GameObject> row;
        Ref<Text> title;
        Ref<Text> detail;
    };
    std::vector<Row> rows;
    Ref<Text> empty;   // shown when there is nothing kept
    Ref<Text> pages;   // "2 / 3"
    Ref<Text> notice;  // why a replay cannot be watched
    Ref<Button> next;
    Ref<Button> previous;

    void onEnabled() override;

    void Next();
    void Previous();
    void Watch(int row);

private:
    void show();
    int pageCount() const;

    std::vector<ReplayShelf::Kept> kept_;
    int page_ = 0;
};

}  // namespace kr
