#pragma once
// A backup or restore run as the wizard runs it, without a window: the very
// same browser page is chosen on the intro page, its items ticked, the
// folder typed and "Next >" pressed; what the page would have shown becomes
// the run's results.
#include "cli/CommandLine.h"
#include "cli/RunReport.h"
#include "platform/System.h"

namespace cli {

// Fills the report's items, failures, refusal and exit code.
void RunPageJob(platform::System& system, const Command& command, RunReport& report);

}  // namespace cli
