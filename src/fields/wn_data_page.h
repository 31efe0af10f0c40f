#pragma once

#include "fields/form_view.h"
#include "fields/wn_page.h"

namespace kpt {

// A database page, laid out from its form. It takes the user's entries and commands to the field items, and after each
// shows what their rules have made of it. For validating or printing it need not be put on the screen.
//
// Rules run when the user moves or enters something, and never because another window has come or gone.
class WN_DATA_PAGE final : public WN_PAGE {
 public:
  WN_DATA_PAGE(Services& services, FI_LIST& db, PageForm form);
  ~WN_DATA_PAGE() override;

  // Checks every field, whether or not it can be edited, and then the page as a whole. The first fault ends that, and
  // its message is queued.
  Verdict ValidateForFinal() { return Validate(); }
  // Goes to the field that the last validation refused, if it was a field.
  void ShowCulprit();

  kit::Reply Event(const kit::Event& event) override;

 private:
  using Command = void (WN_DATA_PAGE::*)(FI_BASE& item, int element);

  kit::Reply OnFieldEvent(FieldWidget& widget, kit::EventCode code);
  bool MayRunRules() const;
  Verdict Enter(FieldWidget& widget, FieldEvent event);
  bool FinishEdit();
  void FollowWithEnabling();

  FieldWidget* GetCurrentWidget() const { return dynamic_cast<FieldWidget*>(Focused()); }
  void FocusWithoutRules(FieldWidget& widget);
  void Arrive(FieldWidget* widget);

  void AskToClose(const kit::Event& request);
  void ValidateOnClose();
  Verdict Validate();

  void RunOnCurrentWidget(Command command);
  void InsertRow(FI_BASE& item, int element);
  void DeleteRow(FI_BASE& item, int element);
  void InsertField(FI_BASE& item, int element);
  void DeleteField(FI_BASE& item, int element);

  FI_LIST& db_;
  PageForm form_;
  FormView view_;
  const FieldWidget* covered_ = nullptr;  // Had the focus when another window came over the page.
  FieldWidget* culprit_ = nullptr;
  bool rulesHeld_ = false;
};

}  // namespace kpt
