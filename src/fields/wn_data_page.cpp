#include "fields/wn_data_page.h"

#include <utility>

#include "services/wn_yes_no.h"

namespace kpt {
namespace {

constexpr kit::Rect RestoredArea{7, 2, 70, 16};

bool IsChoiceOrButton(FieldKind kind) { return kind == FieldKind::Enum || kind == FieldKind::Button; }

FieldEvent ToFieldEvent(kit::EventCode code) {
  if (code == kit::ev::Current) return FieldEvent::Current;
  return code == kit::ev::Select ? FieldEvent::Select : FieldEvent::Leave;
}

}  // namespace

WN_DATA_PAGE::WN_DATA_PAGE(Services& services, FI_LIST& db, PageForm form)
    : WN_PAGE(services, {.title = std::string(form.title), .mode = PageMode::DataPage, .area = RestoredArea}),
      db_(db),
      form_(std::move(form)),
      view_(services, db, *this, std::bind_front(&WN_DATA_PAGE::OnFieldEvent, this)) {
  db_.ResetPageState();
  if (form_.enabling) form_.enabling(db_);
  view_.Build(form_);
}

// A page that was shown has tidied up on leaving the screen, or else the program is ending and the fields are gone.
WN_DATA_PAGE::~WN_DATA_PAGE() {
  if (Id() == kit::WindowId::None) db_.ResetPageState();
}

kit::Reply WN_DATA_PAGE::Event(const kit::Event& event) {
  switch (event.code) {
    case kit::ev::CloseRequest: AskToClose(event); break;
    case EV_CLOSE_VALIDATED: ValidateOnClose(); break;
    case EV_CLOSE_UNVALIDATED: PostClose(); break;
    case kit::ev::Removed: db_.ResetPageState(); break;
    case EV_INSERT_ROW: RunOnCurrentWidget(&WN_DATA_PAGE::InsertRow); break;
    case EV_DELETE_ROW: RunOnCurrentWidget(&WN_DATA_PAGE::DeleteRow); break;
    case EV_INSERT_FIELD: RunOnCurrentWidget(&WN_DATA_PAGE::InsertField); break;
    case EV_DELETE_FIELD: RunOnCurrentWidget(&WN_DATA_PAGE::DeleteField); break;
    case EV_PRINT: return FinishEdit() ? WN_PAGE::Event(event) : kit::Reply::Handled;
    default: return WN_PAGE::Event(event);
  }
  return kit::Reply::Handled;
}

kit::Reply WN_DATA_PAGE::OnFieldEvent(FieldWidget& widget, kit::EventCode code) {
  if (!Active()) covered_ = &widget;
  if (code == kit::ev::Current) db_.SetFocusedField({&widget.GetItem(), widget.GetElement()});
  const bool uncovered = Active() && std::exchange(covered_, nullptr) == &widget;
  // What is being typed waits for the other window to go.
  if (uncovered || !Active()) return kit::Reply::Handled;
  if (!MayRunRules() || !widget.GetObject().CanFocus()) {
    widget.Follow();
    return kit::Reply::Handled;
  }
  // A stored value that is wrong must not trap the focus: it may take another field to put it right.
  const bool edited = widget.IsEdited();
  return Enter(widget, ToFieldEvent(code)) == Verdict::Refuse && edited ? kit::Reply::Refused : kit::Reply::Handled;
}

bool WN_DATA_PAGE::MayRunRules() const {
  const ProgramState& program = db_.GetProgram();
  return !rulesHeld_ && !program.finalValidationActive && program.helpTransition == HelpTransition::None;
}

Verdict WN_DATA_PAGE::Enter(FieldWidget& widget, FieldEvent event) {
  const Verdict verdict = widget.Enter(event);
  if (verdict == Verdict::Refuse && form_.enabling) form_.enabling(db_);
  view_.Follow();
  return verdict;
}

// Enters what has been typed, ahead of a command. False if it is refused.
bool WN_DATA_PAGE::FinishEdit() {
  FieldWidget* widget = GetCurrentWidget();
  return !widget || !widget->IsEdited() || Enter(*widget, FieldEvent::Leave) == Verdict::Accept;
}

void WN_DATA_PAGE::FollowWithEnabling() {
  if (form_.enabling) form_.enabling(db_);
  view_.Follow();
}

void WN_DATA_PAGE::FocusWithoutRules(FieldWidget& widget) {
  rulesHeld_ = true;
  if (!widget.GetObject().Focus()) widget.GetObject().ScrollIntoView();
  rulesHeld_ = false;
}

// The system menu enters what is being typed. A key drops it, as Esc does anywhere, and the question says so.
void WN_DATA_PAGE::AskToClose(const kit::Event& request) {
  if (request.key == kit::Key{} && !FinishEdit()) return;
  auto question = std::make_unique<WN_YES_NO>(GetServices(), "Validation", "Perform Validation?", EV_CLOSE_VALIDATED,
                                              EV_CLOSE_UNVALIDATED);
  if (FieldWidget* widget = GetCurrentWidget(); widget && widget->IsEdited()) {
    question->AddRemark("Not entered: \"" + widget->GetShownText() + '"');
    widget->Follow();
  }
  GetServices().windows.Add(std::move(question));
}

void WN_DATA_PAGE::ValidateOnClose() {
  if (Validate() == Verdict::Accept) return PostClose();
  // The focus goes to a refused text or number, to be typed over; for a choice or a button it stays where it was.
  if (culprit_ && IsChoiceOrButton(culprit_->GetItem().GetKind())) culprit_ = nullptr;
  ShowCulprit();
}

void WN_DATA_PAGE::ShowCulprit() {
  if (FieldWidget* culprit = std::exchange(culprit_, nullptr)) FocusWithoutRules(*culprit);
  view_.Follow();
}

Verdict WN_DATA_PAGE::Validate() {
  for (FieldWidget* widget : view_.GetWidgets()) {
    if (widget->GetItem().Validate(widget->GetElement()) == Verdict::Accept) continue;
    culprit_ = widget;
    return Verdict::Refuse;
  }
  return form_.check ? form_.check(db_) : Verdict::Accept;
}

}  // namespace kpt
