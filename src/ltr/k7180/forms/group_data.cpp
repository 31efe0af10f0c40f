/*
 * Reuses the K7185's group page with another heading, whose columns must stay above the fields
 * that the shared layout places.
 */
#include "ltr/k7180/forms/forms.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7180 {

PageForm WN_LTR_GROUP_DATA() {
  return k7185::WN_LTR_GROUP_DATA(
      "GRP  Decode    Encode      LTR     In    Rx   Ext  Talk  CONV   CONV  Brd  \n"
      "NO.    ID        ID        ID      Scan  Call Alrt Arnd/ Chan   Inbt Offset\n"
      "                           Type    List  Indic     Smplx  #     Busy       ");
}

}  // namespace kpt::k7180
