/*
 * Builds the rating dialog on an object of its own, with a canvas and the component that its
 * buttons call. The caller supplies the finished texts, and no answer goes back to it.
 */
#include "online/rating/review_prompt.h"

#include "look/kit.h"
#include "platform/device/link_opener.h"

namespace online {

using namespace engine;

void ReviewPrompt::Show(const Texts& texts) {
  Instantiate([&](GameObject& object) {
    object.SetName("ReviewPrompt");
    object.Add<Canvas>();
    auto& prompt = object.Add<ReviewPrompt>();
    const auto dialog = look::Dialog(object);
    look::Icon(dialog.Body, Item(0, 260), "scenes/rate");
    look::Title(dialog.Body, texts.Title);
    look::Paragraph(dialog.Body, texts.Text);
    look::Button(dialog.Body, Item(), look::Loud, HANDLER(prompt, RateNowAction), texts.RateNow);
    look::Button(dialog.Footer, Grow(), look::Quiet, HANDLER(prompt, RateNeverAction), texts.Never);
    look::Button(dialog.Footer, Grow(), look::Quiet, HANDLER(prompt, RateLaterAction), texts.Later);
  });
}

// Closes the dialog whether or not the store page could be opened.
void ReviewPrompt::RateNowAction() {
  platform::Links().Open(platform::Page::Store);
  Destroy(Object());
}

// Also serves the refusal, since neither answer is recorded.
void ReviewPrompt::RateLaterAction() { Destroy(Object()); }

}  // namespace online
