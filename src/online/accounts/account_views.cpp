// The layouts of the account prompt, the user-name screen and the friends tab's connect row.
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"
#include "online/accounts/arcade_edit_username.h"
#include "online/accounts/arcade_name_prompt_script.h"
#include "online/accounts/facebook_row_script.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/arcade/leaderboard_view.h"

namespace online {
namespace {

using namespace engine;

const Insets CardPadding = {36, 32};

// `save` is also what the return key does.
void AddNameForm(GameObject& column, NameForm& form, const Handler& save) {
  // Creates the widgets in the order they appear in the column and stores them in the form's
  // references. Labels stay without text until the form's script calls FillFormTexts.
  form.NewAccountText = look::Label(column, Item(), look::Caption());
  form.NameField = look::Field(column, Item(0, 88));
  form.HelpText = look::Label(column, Item(), look::Small().In(look::Slate));
  look::Key& key = look::Button(column, Item(), look::Loud, save);
  form.SaveButton = key;
  form.SaveButtonText = key.Label;
  form.NameField->Submitted.Subscribe(key, [&key, save] {
    // The return key saves only when a tap on the button would: it must be interactable and be
    // what a touch at its centre hits. A dialog lying over the button therefore blocks the key
    // too.
    if (key.Interactable && Canvas::HitTest(key.Center()) == &key) save.Call();
  });
}

// The label is left without text here; callers keep a reference to it, and their script fills it
// in.
look::Key& AddConnectButton(GameObject& column, Handler handler) {
  look::Key& key = AddWidget<look::Key>(column, Item(0, look::ButtonHeight), look::Cool, std::move(handler));
  key.AddIcon("icons/friends");
  key.AddLabel();
  return key;
}

void AddCrew(GameObject& column, float size) {
  // The negative gap makes neighbours overlap by an eighth of their size, 18.75 units at a size of
  // 150.
  Widget& crew = Group(column, Item(0, size), Row(-size / 8, {}, Align::Center));
  float seconds = 1.5f;
  for (const char* pilot : {"pilots/owl", "pilots/pigeon", "pilots/chicken", "pilots/lizard"}) {
    // The period grows before it is passed on, so the four pilots bob at 1.7, 1.9, 2.1 and 2.3
    // seconds and drift out of step.
    look::Icon(crew, Item(size, size), pilot).Object().Add<look::Bobbing>(Vec2(0, -8), seconds += 0.2f);
  }
}

}  // namespace

ArcadeNamePromptScript& AddNamePrompt(GameObject& parent, ArcadeBeginController& screen) {
  Widget& page = Group(parent, Fill({look::Margin, 124, look::Margin, 32}), Column(look::Gap, {}, Align::Center));
  // The script sits on the page itself and has to exist before the buttons, whose handlers are
  // bound to it. Panel is the whole page, so fading it takes the crew along with the card.
  auto& prompt = page.Object().Add<ArcadeNamePromptScript>();
  prompt.Panel = page;
  prompt.ArcadeBeginController = screen;
  AddCrew(page, 150);

  Shape& card = look::Panel(page, Item(), look::Card(), Column(look::Gap, CardPadding));
  prompt.TitleText = look::Title(card);
  AddNameForm(card, prompt, HANDLER(prompt, SaveButtonAction));
  Widget& divider = Group(card, Item(0, 44), Row(look::Gap));
  look::Panel(divider, Grow(1, 3), {look::Sand});
  prompt.OrText = look::Label(divider, Item(), look::Caption());
  look::Panel(divider, Grow(1, 3), {look::Sand});
  prompt.FbDescText = look::Label(card, Item(), look::Small().In(look::Slate));
  prompt.FbConnectButtonText = AddConnectButton(card, HANDLER(prompt, FbConnectButtonAction)).Label;
  look::Key& platform = look::Button(card, Item(), look::Quiet, HANDLER(prompt, AppleSignInButtonAction));
  // The panel to hide is the button itself, so where the platform's sign-in is not supported the
  // whole button goes, not just its text.
  prompt.AppleSignInPanel = platform;
  prompt.AppleSignInButtonText = platform.Label;
  return prompt;
}

// ArcadeBeginController is not set here. The connect button's action goes through it, so the
// caller has to assign it on the returned row before the button can be used.
FacebookRowScript& AddFacebookRow(GameObject& list) {
  Widget& column = Group(list, Item(), Column(24, {48, 40}));
  auto& row = column.Object().Add<FacebookRowScript>();
  AddCrew(column, 130);
  row.DescText = look::Paragraph(column);
  row.ButtonText = AddConnectButton(column, HANDLER(row, ConnectAction)).Label;
  return row;
}

void BuildArcadeEditUsername(Scene& scene) {
  const auto screen = look::Screen(scene, "ArcadeEditUsername", ArcadeSky);
  auto& form = screen.Root.Add<ArcadeEditUsername>();
  form.BackButton = look::BackButton(screen.Body, HANDLER(form, BackAction));

  Widget& page = Group(screen.Body, Fill({look::Margin, 0, look::Margin, 120}), Column(look::Gap, {}, Align::Center));
  Widget& portrait = Group(page, Item(0, 280));
  // Added before the pilot so that the rays lie behind it.
  look::Rays(portrait, Centered({640, 640}));
  look::Icon(portrait, Fill(), "pilots/pigeon").Object().Add<look::Bobbing>();
  AddNameForm(look::Panel(page, Item(), look::Card(), Column(20, CardPadding)), form, HANDLER(form, SaveButtonAction));
  // AddNameForm has given this label the caption style, so the larger one can only be set
  // afterwards.
  form.NewAccountText->Style = look::Heading();
  frontend::AddModalSet(scene);
}

}  // namespace online
