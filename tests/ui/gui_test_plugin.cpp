// A bare CLAP plug-in (no framework) whose only feature is the placeholder editor: it lets the
// screenshot test prove the host → GUI extension → editor host path on its own.
#include <clap/entry.h>
#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/timer-support.h>
#include <clap/plugin-factory.h>
#include <clap/plugin-features.h>
#include <clap/plugin.h>

#include <cstring>
#include <memory>
#include <new>

#include "ui/editor.h"
#include "ui/placeholder_editor.h"

namespace {

// The null entry ends the list; CLAP hosts read features until they meet it.
const char* kFeatures[] = {CLAP_PLUGIN_FEATURE_AUDIO_EFFECT, nullptr};
const clap_plugin_descriptor_t kDesc = {CLAP_VERSION_INIT,
                                        "com.corvanetiderecords.ctuitest",
                                        "CT UI TEST",
                                        "Corvane Tide",
                                        "",
                                        "",
                                        "",
                                        "1.0.0",
                                        "Editor host test",
                                        kFeatures};

// One plug-in instance. The host holds a pointer to the embedded clap struct, whose plugin_data
// leads back to this object. The editor exists only between gui_create and gui_destroy, and timer
// stays CLAP_INVALID_ID while none is registered.
struct TestPlugin {
  clap_plugin_t clap{};
  const clap_host_t* host = nullptr;
  std::unique_ptr<ctclap::Editor> editor;
  clap_id timer = CLAP_INVALID_ID;
};

// Valid only for plug-ins made by create(), which stores the instance in plugin_data.
TestPlugin* self(const clap_plugin_t* p) { return static_cast<TestPlugin*>(p->plugin_data); }

// Asks the host anew at each call. The result is null when the host offers no timers, so callers
// test it before use.
const clap_host_timer_support_t* host_timers(TestPlugin* s) {
  return static_cast<const clap_host_timer_support_t*>(s->host->get_extension(s->host, CLAP_EXT_TIMER_SUPPORT));
}

// Accepts only an embedded X11 window, and only while X11 can be reached. The null test has to
// come before strcmp.
bool gui_supported(const clap_plugin_t*, const char* api, bool floating) {
  return api != nullptr && std::strcmp(api, CLAP_WINDOW_API_X11) == 0 && !floating && ctui::x11_available();
}
bool gui_preferred(const clap_plugin_t*, const char** api, bool* floating) {
  *api = CLAP_WINDOW_API_X11;
  *floating = false;
  return true;
}
// Refuses a second editor while one exists, and repeats the support check because a host may call
// this without asking first. A host without timer support still gets an editor, but no ticks
// arrive through on_timer.
bool gui_create(const clap_plugin_t* p, const char* api, bool floating) {
  TestPlugin* s = self(p);
  if (s->editor || !gui_supported(p, api, floating)) return false;
  s->editor = ctui::make_placeholder_editor(s->host, "CT UI TEST", "1.0.0", {640, 400});
  if (!s->editor) return false;
  // A 16 ms period gives about 62 ticks a second. The host writes the id that on_timer and
  // gui_destroy later compare against.
  if (const auto* t = host_timers(s); t != nullptr) t->register_timer(s->host, 16, &s->timer);
  return true;
}
// Undoes gui_create in reverse: the timer goes first, so no tick is left registered for an editor
// that is gone. With neither timer nor editor it does nothing, which lets the plug-in's destroy
// call it unconditionally.
void gui_destroy(const clap_plugin_t* p) {
  TestPlugin* s = self(p);
  if (s->timer != CLAP_INVALID_ID) {
    if (const auto* t = host_timers(s); t != nullptr) t->unregister_timer(s->host, s->timer);
    s->timer = CLAP_INVALID_ID;
  }
  s->editor.reset();
}
// Gives the editor pointer of the instance. Each callback below tests it first, so a call before
// gui_create or after gui_destroy returns false instead of reaching a null editor.
#define ED(p) (self(p)->editor)
bool gui_set_scale(const clap_plugin_t* p, double v) { return ED(p) && ED(p)->set_scale(v); }
bool gui_get_size(const clap_plugin_t* p, uint32_t* w, uint32_t* h) { return ED(p) && ED(p)->get_size(w, h); }
bool gui_can_resize(const clap_plugin_t* p) { return ED(p) && ED(p)->can_resize(); }
bool gui_hints(const clap_plugin_t* p, clap_gui_resize_hints_t* h) {
  return ED(p) && h != nullptr &&
         ED(p)->get_resize_hints(&h->can_resize_horizontally, &h->can_resize_vertically, &h->preserve_aspect_ratio,
                                 &h->aspect_ratio_width, &h->aspect_ratio_height);
}
bool gui_adjust(const clap_plugin_t* p, uint32_t* w, uint32_t* h) { return ED(p) && ED(p)->adjust_size(w, h); }
bool gui_set_size(const clap_plugin_t* p, uint32_t w, uint32_t h) { return ED(p) && ED(p)->set_size(w, h); }
// The window handle sits in a union, so api must name X11 before x11 may be read.
bool gui_set_parent(const clap_plugin_t* p, const clap_window_t* w) {
  return ED(p) && w != nullptr && w->api != nullptr && std::strcmp(w->api, CLAP_WINDOW_API_X11) == 0 &&
         ED(p)->set_parent(w->x11);
}
bool gui_set_transient(const clap_plugin_t*, const clap_window_t*) { return false; }
void gui_suggest_title(const clap_plugin_t*, const char*) {}
bool gui_show(const clap_plugin_t* p) { return ED(p) && ED(p)->show(); }
bool gui_hide(const clap_plugin_t* p) { return ED(p) && ED(p)->hide(); }
// Passes on only ticks of the timer this instance registered; other ids are dropped.
void on_timer(const clap_plugin_t* p, clap_id id) {
  if (ED(p) && id == self(p)->timer) ED(p)->on_timer(id);
}
#undef ED

// The initializers are positional: their order must match the members of clap_plugin_gui_t. Two
// callbacks of the same signature, such as show and hide, could be swapped without a compile
// error.
const clap_plugin_gui_t kGui = {gui_supported,  gui_preferred,     gui_create,        gui_destroy, gui_set_scale,
                                gui_get_size,   gui_can_resize,    gui_hints,         gui_adjust,  gui_set_size,
                                gui_set_parent, gui_set_transient, gui_suggest_title, gui_show,    gui_hide};
const clap_plugin_timer_support_t kTimer = {on_timer};

uint32_t ports_count(const clap_plugin_t*, bool) { return 0; }
bool ports_get(const clap_plugin_t*, uint32_t, bool, clap_audio_port_info_t*) { return false; }
const clap_plugin_audio_ports_t kPorts = {ports_count, ports_get};

// Builds an instance that the host owns and frees through clap.destroy. The nothrow form turns a
// failed allocation into a null result, so no exception crosses the C interface.
const clap_plugin_t* create(const clap_host_t* host) {
  auto* s = new (std::nothrow) TestPlugin;
  if (s == nullptr) return nullptr;
  s->host = host;
  s->clap.desc = &kDesc;
  s->clap.plugin_data = s;
  s->clap.init = [](const clap_plugin_t*) { return true; };
  // A host may destroy the plug-in with its GUI still open. The GUI is closed first, while the
  // instance and its host pointer can still be used to unregister the timer.
  s->clap.destroy = [](const clap_plugin_t* p) {
    gui_destroy(p);
    delete self(p);
  };
  s->clap.activate = [](const clap_plugin_t*, double, uint32_t, uint32_t) { return true; };
  s->clap.deactivate = [](const clap_plugin_t*) {};
  s->clap.start_processing = [](const clap_plugin_t*) { return true; };
  s->clap.stop_processing = [](const clap_plugin_t*) {};
  s->clap.reset = [](const clap_plugin_t*) {};
  // With no audio ports there are no buffers to read or fill.
  s->clap.process = [](const clap_plugin_t*, const clap_process_t*) -> clap_process_status {
    return CLAP_PROCESS_CONTINUE;
  };
  // The tables returned here are static, so the pointers stay valid for as long as the plug-in
  // library is loaded. An unknown id yields null, which tells the host that the extension is
  // absent.
  s->clap.get_extension = [](const clap_plugin_t*, const char* id) -> const void* {
    if (std::strcmp(id, CLAP_EXT_GUI) == 0) return &kGui;
    if (std::strcmp(id, CLAP_EXT_TIMER_SUPPORT) == 0) return &kTimer;
    if (std::strcmp(id, CLAP_EXT_AUDIO_PORTS) == 0) return &kPorts;
    return nullptr;
  };
  s->clap.on_main_thread = [](const clap_plugin_t*) {};
  return &s->clap;
}

const clap_plugin_factory_t kFactory = {
    [](const clap_plugin_factory_t*) -> uint32_t { return 1; },
    [](const clap_plugin_factory_t*, uint32_t i) -> const clap_plugin_descriptor_t* {
      return i == 0 ? &kDesc : nullptr;
    },
    [](const clap_plugin_factory_t*, const clap_host_t* host, const char* id) -> const clap_plugin_t* {
      // The id must equal the one in the descriptor, the same string a host gets from the callback
      // above.
      if (host == nullptr || id == nullptr || std::strcmp(id, kDesc.id) != 0) return nullptr;
      return create(host);
    }};

}  // namespace

// The symbol a CLAP host looks up in the library. From here it asks for the factory by id, and the
// factory leads to create().
extern "C" CLAP_EXPORT const clap_plugin_entry_t clap_entry = {
    CLAP_VERSION_INIT, [](const char*) { return true; }, [] {},
    [](const char* id) -> const void* { return std::strcmp(id, CLAP_PLUGIN_FACTORY_ID) == 0 ? &kFactory : nullptr; }};
