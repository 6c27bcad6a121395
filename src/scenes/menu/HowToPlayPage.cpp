/*
 * Builds the how-to-play page: a card in the middle with a video on it, Previous and Next beneath,
 * and a control that goes back. The buttons don't touch the video themselves; they call the pager,
 * a component on the video's own object that holds the clips.
 */
#include "scenes/menu/HowToPlayPage.h"

#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/VideoNextPrevious.h"
#include "scenes/menu/HowToPlayClips.h"
#include "scenes/menu/MenuScene.h"

namespace kr {

namespace {

using ui::Anchor;

// Takes its height from the clips' aspect, 1100 / 2.5 = 440, so the two stay in step if either
// changes.
constexpr Vector2 kClip{1100, 1100 / kHowToPlayAspect};

}  // namespace

HowToPlayPage buildHowToPlayPage(Scene& scene) {
    menu::Page page =
        menu::page(scene, menu::kHowToPlayPage, "How to play",
                   "The rules a page each, then League: Next and Previous turn them", false);
    // The card stays in the middle of a screen of any shape, its controls
    // under it.
    GameObject& card = ui::object(scene, "How To Play Card", &page.root, Anchor::Center, {0, -4},
                                  kClip + Vector2{16, 16});
    ui::panel(card, ui::kBoard, ui::kBoardBottom, 18).raycastTarget = false;
    VideoPlayer& video =
        ui::video(scene, menu::kHowToPlayVideo, &card, Anchor::Center, {0, 0}, kClip);
    video.isLooping = true;  // a page plays round while the player reads it

    Button& previous = ui::button(scene, menu::kHowToPlayPrevious, &card, Anchor::Bottom,
                                  {-160, 86}, {260, 72}, "\u25C0  Previous");
    Button& next = ui::button(scene, menu::kHowToPlayNext, &card, Anchor::Bottom, {160, 86},
                              {260, 72}, "Next  \u25B6");
    auto& pager = video.gameObject().addComponent<VideoNextPrevious>();
    pager.videoPlayer = video;
    pager.scrollElement = howToPlayClips();
    pager.next = next;
    pager.previous = previous;
    // The list must be filled before this, as front() needs at least one clip; it also matches the
    // first page on which Previous is disabled.
    video.clip = pager.scrollElement.front();
    previous.setInteractable(false);  // the pager opens on its first page

    // The click handlers outlive this function, so they capture a Ref by value rather than the
    // local reference.
    Ref<VideoNextPrevious> turn = pager;
    next.onClick.add([turn] { turn->Next(); });
    previous.onClick.add([turn] { turn->Previous(); });
    Button& close = menu::backButton(scene, page.root, menu::kHowToPlayClose, "\u25C0 Teams");
    return {page, close};
}

}  // namespace kr
