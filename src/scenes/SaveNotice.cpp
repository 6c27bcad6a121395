#include "scenes/SaveNotice.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/NoticeLine.h"
#include "scenes/SaveFailureNotice.h"
#include "scenes/UiParts.h"

namespace kr {

namespace {
constexpr float kShownSeconds = 6;  // long enough to read twice, not to be in the way
}  // namespace

void addSaveFailureNotice(Scene& scene) {
    GameObject& holder =
        ui::object(scene, kSaveNotice, nullptr, ui::Anchor::Top, {0, 72}, {680, 52});
    holder.getComponent<UiRect>()->sortingOrder = ui::kPanelOrder + 1;
    GameObject& line = scene.createObject(kSaveNoticeLine, &holder);
    line.addComponent<UiRect>().stretch();
    // Opaque, so the words under it do not show through its own.
    ui::panel(line, withAlpha(ui::kBoard, 1), withAlpha(ui::kBoardBottom, 1), 14).raycastTarget =
        false;
    auto& notice = holder.addComponent<NoticeLine>();
    notice.panel = line;
    notice.text = ui::label(line, "", 20, ui::kGold);
    notice.showFor = kShownSeconds;
    line.setActive(false);
    holder.addComponent<SaveFailureNotice>().notice = notice;
}

}  // namespace kr
