#include "e2e/JobSteps.h"

namespace e2e {

Layout Generation6() { return {L"win7", UsersPlaces()}; }
Layout Generation5() { return {L"winxp64", DocumentsAndSettingsPlaces()}; }

}  // namespace e2e
