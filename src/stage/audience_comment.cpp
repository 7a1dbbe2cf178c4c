/*
 * Each time its node is enabled, a bubble picks one thing to show: a donation that is due, else
 * the player's oldest waiting comment, else a random viewer's comment. The first two are taken off
 * LiveShow's shared count and queue, so LiveShow::instance must exist by then. The bubble then
 * rises in two moves and shrinks away.
 */
#include "stage/audience_comment.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "frame/popup_property.h"
#include "stage/live_show.h"

namespace pup {
namespace {

constexpr float kBeatSeconds = 0.5f;

// Hue, saturation and value are each uniform.
Color RandomColor() {
    const float hue = RandomFloat(0, 6);
    const float saturation = RandomFloat(0, 1);
    const float value = RandomFloat(0, 1);
    const auto channel = [&](float turn) {
        // Hue runs over six sectors. With hue 0 and full saturation and value, the offsets 5, 3
        // and 1 give 1, 0 and 0, which is pure red.
        const float sector = std::fmod(turn + hue, 6.0f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1)};
}

// Darkens a colour that could not be read on the white bubble.
Color Legible(Color color) {
    constexpr float kLightest = 0.36f;
    const float lightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // White has lightness 1 and is scaled to 0.36. Colours at or below 0.36 get a factor of 1, and
    // the max also keeps black from dividing by zero.
    const float dimming = kLightest / std::max(lightness, kLightest);
    return color * Color{dimming, dimming, dimming};
}

}  // namespace

void AudienceComment::Enabled() {
    const LiveShow& show = *LiveShow::instance;
    // A donation that is due comes before the next comment.
    const bool isDonate = show.donationsDue > 0;
    const bool isPlayers = !isDonate && !show.paidComments.empty();
    // Each part is switched explicitly on or off, so nothing from an earlier showing is left
    // visible.
    donateComment->SetActive(isDonate);
    bubble->SetActive(!isDonate);
    userComment->SetActive(isPlayers);
    icon->node.SetActive(!isPlayers);
    icon->sprite = RandomPick(userImageSpr);
    icon->SetNativeSize();
    if (isDonate) {
        ShowDonation();
    } else {
        isPlayers ? ShowPlayersComment() : ShowViewersComment();
        // Has to follow the text, because it measures the author and the comment.
        FitText();
    }
    Start(Move());
}

void AudienceComment::Disabled() {
    // Stops the rise and the shrinking, so they do not go on acting on a node that is switched
    // off.
    KillTweens(node);
}

void AudienceComment::ShowDonation() {
    donor->text = RandomPick(Content().viewerNames);
    --LiveShow::instance->donationsDue;
    PopupProperty::popup->ClaimOwed(*coin, LiveShow::kDonation, LiveShow::kDonation, nullptr, {});
}

void AudienceComment::ShowPlayersComment() {
    LiveShow& show = *LiveShow::instance;
    author->text = Save().name.playerName;
    // Clears the term that a viewer's comment may have left, before the player's own words are
    // written.
    commentTerm->SetTerm("");
    commentText->text = show.paidComments.front();
    show.paidComments.pop_front();
    show.userComment->SetText("");
    show.CallDonate();
}

void AudienceComment::ShowViewersComment() {
    author->text = RandomPick(Content().viewerNames);
    commentTerm->SetTerm(RandomPick(LiveShow::instance->comments));
}

void AudienceComment::FitText() {
    commentText->color = Legible(RandomColor());
    const float widest = std::max(author->PreferredWidth(), commentText->PreferredWidth());
    // The text node's width is the cap: with a widest text of 300, a node of 250 and margins of
    // 40, the bubble is 290 wide.
    bubble->size.x = std::min(widest, commentText->node.size.x) + bubbleMargins;
}

Routine AudienceComment::Move() {
    const float yTemp = node.WorldPosition().y;
    // Both targets are measured from the starting height, so the second move ends 2 above it, not
    // 3.
    const Animate animate(*this, node);
    co_await animate.MoveToY(yTemp + 1, kBeatSeconds);
    co_await animate.MoveToY(yTemp + 2, kBeatSeconds).After(kBeatSeconds);
    animate.ScaleTo(0, kBeatSeconds).After(kBeatSeconds);
}

}  // namespace pup
