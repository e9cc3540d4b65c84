// The "gui" command of clap-host: opens a plug-in's editor the way a host does.
#pragma once

namespace clihost {

// clap-host gui FILE.clap [--plugin ID] [--screenshot FILE.png] [--frames N]
int run_gui_command(int argc, char** argv);

}  // namespace clihost
