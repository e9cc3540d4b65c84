// clap-host: a small command-line CLAP host for tests and for people.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "tools/clap-host/commands.h"
#include "tools/clap-host/gui_cmd.h"

namespace {

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong.
void usage(std::FILE* to) {
  // The adjacent literals join into one string. fputs takes it as plain text, so the "1 %" in it
  // needs no escaping, as it would in a printf format.
  std::fputs(
      "usage:\n"
      "  clap-host list FILE.clap...\n"
      "  clap-host describe FILE.clap [--id ID] [--json] [--ids a,b,...]\n"
      "  clap-host render FILE.clap IN.wav OUT.wav [--id ID] [--rate R] [--block N] [--config NAME|INDEX]\n"
      "                   [--set ident=value | --set ident=text:TEXT | --set #id=value]...\n"
      "                   [--state-in F] [--state-out F] [--tail SECONDS] [--realtime] [--mid-event IDENT]\n"
      "                   [--notes FILE.mid] [--aux-out DIR] [--events-out FILE] [--set-at IDENT=VALUE@SECONDS]...\n"
      "                   [--cc NUM=VALUE@SAMPLE]... [--note NOTE[:VEL]@SAMPLE[+LEN]]...\n"
      "  clap-host save-state FILE.clap OUT [--id ID] [--set ...]...\n"
      "  clap-host load-state FILE.clap IN [OUT] [--id ID] [--save OUT]\n"
      "  clap-host check FILE.clap [--id ID] [--quick] [--seed N] [--strict]\n"
      "  clap-host gen-vocal OUT.wav [--seconds S] [--rate R]\n"
      "  clap-host gui FILE.clap [--plugin ID] [--screenshot FILE.png] [--frames N]\n"
      "                 [--state-in F] [--set ...]... [--state-out F] [--move|--click|--double-click|\n"
      "                 --right-click X,Y@F] [--drag X1,Y1:X2,Y2@F] [--wheel X,Y,LINES@F] [--type TEXT@F]\n"
      "                 [--key NAME@F] [--play IN.wav [--cc NUM=VALUE@F]... [--note NOTE[:VEL]@F[+LEN]]...]\n"
      "--plugin is accepted as another spelling of --id. check --strict adds what hosts tolerate but\n"
      "careful plug-ins promise: an exact factory id match, coping with unconnected ports, named\n"
      "port configurations, every shown text taken back as typed input, and written values read\n"
      "back within 1 % of the range.\n"
      "render --mid-event sends the parameter's unchanged value again in the middle of every block;\n"
      "--set-at sends a value (in --set's forms) at that time of the input, as a control moved mid-song.\n"
      "render --notes plays a Standard MIDI File's notes into the first note input at their sample\n"
      "positions; --aux-out writes every auxiliary output to DIR/<port name>.wav; --events-out\n"
      "writes the plug-in's output notes and MIDI messages to FILE, one a line, in the order\n"
      "pushed: sample, kind, channel, key or controller, value.\n"
      "render --cc and --note send MIDI controllers and notes (velocity 1..127, default 100; length\n"
      "in samples, default 24000) to the first note input at that sample of the input.\n"
      "gui --play loops IN.wav through the plug-in on an audio thread at real-time pace with a\n"
      "playing 120 BPM transport; gui --cc and --note then count F in audio frames since play began.\n",
      to);
}

}  // namespace

// Picks the command by argv[1] and hands it the full argument list, so a command finds its own
// name at index 1 and its arguments from index 2. The exit code is the command's own result, 1
// when an exception ended it, and 2 when the command is missing or unknown.
int main(int argc, char** argv) {
  // With no arguments argv[1] is a null pointer, from which a string_view must not be built.
  if (argc < 2) {
    usage(stderr);
    return 2;
  }
  // A string_view makes the comparisons below test the text, where comparing char pointers would
  // test addresses.
  const std::string_view cmd = argv[1];
  // Errors thrown by any command end up in the one handler below, so that they become a message
  // and an exit code instead of terminating the program.
  try {
    if (cmd == "list") return clihost::run_list(argc, argv);
    if (cmd == "describe") return clihost::run_describe(argc, argv);
    if (cmd == "render") return clihost::run_render(argc, argv);
    if (cmd == "save-state") return clihost::run_save_state(argc, argv);
    if (cmd == "load-state") return clihost::run_load_state(argc, argv);
    if (cmd == "check") return clihost::run_check(argc, argv);
    if (cmd == "gen-vocal") return clihost::run_gen_vocal(argc, argv);
    if (cmd == "gui") return clihost::run_gui_command(argc, argv);
    // Help that was asked for is a success: it goes to stdout, where it can be piped, and returns
    // 0.
    if (cmd == "help" || cmd == "--help" || cmd == "-h") {
      usage(stdout);
      return 0;
    }
  } catch (const std::exception& e) {
    // The command name leads the message, so a failing render prints "clap-host render: " followed
    // by the reason.
    std::fprintf(stderr, "clap-host %s: %s\n", argv[1], e.what());
    return 1;
  }
  // Reached only when no name matched, since each branch above returns. "clap-host rendr" prints
  // this line and the usage to stderr, then exits with 2.
  std::fprintf(stderr, "clap-host: unknown command \"%s\"\n", argv[1]);
  usage(stderr);
  return 2;
}
