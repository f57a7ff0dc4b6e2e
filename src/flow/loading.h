#pragma once
// loading: the start-up scene's one component. It opens the consent scene "GDPR" until the
// player has answered it once ("result_gdpr" not 0), and the entry scene "AppodealDemo" from then on.
#include "platform/component.h"

namespace sv {

class loading final : public Component {
  SV_COMPONENT(loading)
 public:
  Task OnFirstActivation() override;
};

}  // namespace sv
