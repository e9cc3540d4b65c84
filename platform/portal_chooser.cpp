/*
 * Asks the desktop portal for a WAV file over a private session bus connection and turns the
 * answer into a ChooserResult. portal_choose_wav subscribes to Response signals, sends OpenFile,
 * takes the request's object path from the reply and reads messages until the signal for that path
 * arrives; read_response, first_uri and file_uri_path turn that signal into a local path. An empty
 * optional means the portal cannot be used here, whereas a failed result reports an error after
 * the bus was joined.
 */
#include "platform/portal_chooser.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef CT_HAVE_DBUS
#include <dbus/dbus.h>
#endif

namespace ctplatform {

std::optional<std::string> file_uri_path(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (!uri.starts_with(kScheme)) return std::nullopt;
  uri.remove_prefix(kScheme.size());
  // An authority other than empty or localhost names another machine.
  if (!uri.starts_with('/')) {
    if (!uri.starts_with("localhost/")) return std::nullopt;
    // Removes the 9 letters of localhost and leaves the slash that starts the path.
    uri.remove_prefix(9);
  }
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // Both digits must lie inside the text and be valid; otherwise the percent sign is copied as
    // it stands, so "50%" stays "50%".
    if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
      out += static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
      i += 2;
    } else {
      out += uri[i];
    }
  }
  return out;
}

#ifndef CT_HAVE_DBUS

std::optional<ChooserResult> portal_choose_wav(std::string_view) { return std::nullopt; }

#else

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kChooserInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

struct ConnectionClose {
  void operator()(DBusConnection* c) const noexcept {
    // libdbus wants a private connection closed before its last reference is dropped.
    dbus_connection_close(c);
    dbus_connection_unref(c);
  }
};
struct MessageUnref {
  void operator()(DBusMessage* m) const noexcept { dbus_message_unref(m); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// Owns a DBusError, which must be initialised before use and freed once, hence no copying. One
// object can serve several calls because portal_choose_wav returns after the first one that sets
// it.
struct Error {
  DBusError e;
  Error() { dbus_error_init(&e); }
  ~Error() { dbus_error_free(&e); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  bool set() const { return dbus_error_is_set(&e) != 0; }
  std::string text() const { return e.message != nullptr ? e.message : (e.name != nullptr ? e.name : "D-Bus error"); }
};

// Errors that mean nobody on the bus offers the chooser.
bool no_portal(const Error& err) {
  const std::string_view name = err.e.name != nullptr ? err.e.name : "";
  return name == DBUS_ERROR_SERVICE_UNKNOWN || name == DBUS_ERROR_NAME_HAS_NO_OWNER ||
         name == DBUS_ERROR_UNKNOWN_METHOD || name == DBUS_ERROR_UNKNOWN_OBJECT ||
         name == DBUS_ERROR_UNKNOWN_INTERFACE || name.starts_with("org.freedesktop.DBus.Error.Spawn");
}

// Appends one {sv} entry. Containers are closed in the reverse order of opening, and basic values
// are passed by address, so a string needs the address of its char pointer.
void append_string_entry(DBusMessageIter& dict, const char* key, const char* value) {
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
  dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(&dict, &entry);
}

void append_bool_entry(DBusMessageIter& dict, const char* key, bool value) {
  DBusMessageIter entry, variant;
  // libdbus reads a four-byte dbus_bool_t through the pointer, so the address of a C++ bool would
  // not do.
  const dbus_bool_t v = value ? TRUE : FALSE;
  dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant);
  dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &v);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(&dict, &entry);
}

// filters: a(sa(us)) with one filter, "WAV files", of two glob patterns.
void append_filters(DBusMessageIter& dict) {
  const char* key = "filters";
  const char* name = "WAV files";
  DBusMessageIter entry, variant, filters, filter, patterns;
  dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
  // This signature must match what is then written level by level: an array of structs, each a
  // name and an array of (us) structs.
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
  dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
  dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
  dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &name);
  dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
  for (const char* glob : {"*.wav", "*.WAV"}) {
    DBusMessageIter pattern;
    const dbus_uint32_t kind = 0;
    dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &kind);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &glob);
    dbus_message_iter_close_container(&patterns, &pattern);
  }
  dbus_message_iter_close_container(&filter, &patterns);
  dbus_message_iter_close_container(&filters, &filter);
  dbus_message_iter_close_container(&variant, &filters);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(&dict, &entry);
}

// The first address of "uris" in a Response's results.
std::optional<std::string> first_uri(DBusMessageIter& results) {
  if (dbus_message_iter_get_arg_type(&results) != DBUS_TYPE_ARRAY) return std::nullopt;
  DBusMessageIter dict;
  dbus_message_iter_recurse(&results, &dict);
  while (dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY) {
    DBusMessageIter entry;
    dbus_message_iter_recurse(&dict, &entry);
    const char* key = nullptr;
    if (dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&entry, &key);
    // The key is compared first, as dbus_message_iter_next moves the entry on to its value.
    if (key != nullptr && std::string_view(key) == "uris" && dbus_message_iter_next(&entry) &&
        dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_VARIANT) {
      DBusMessageIter variant, list;
      dbus_message_iter_recurse(&entry, &variant);
      if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return std::nullopt;
      dbus_message_iter_recurse(&variant, &list);
      // An empty list has no string to read here, so it gives none and read_response reports a
      // cancel.
      if (dbus_message_iter_get_arg_type(&list) != DBUS_TYPE_STRING) return std::nullopt;
      const char* uri = nullptr;
      dbus_message_iter_get_basic(&list, &uri);
      return uri != nullptr ? std::optional<std::string>(uri) : std::nullopt;
    }
    dbus_message_iter_next(&dict);
  }
  return std::nullopt;
}

ChooserResult failed(std::string error) { return {ChooserResult::Kind::failed, {}, std::move(error)}; }

// Maps the signal's number: 0 goes on to the address, 1 is a cancel, and another number such as 2
// is a failure that quotes it. Success without an address also counts as a cancel, while an
// address that is not a local file is a failure.
ChooserResult read_response(DBusMessage* signal) {
  DBusMessageIter args;
  dbus_uint32_t code = 2;
  if (!dbus_message_iter_init(signal, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32) {
    return failed("the portal's answer could not be read");
  }
  dbus_message_iter_get_basic(&args, &code);
  if (code == 1) return {ChooserResult::Kind::cancelled, {}, {}};
  if (code != 0) return failed("the portal ended the request (" + std::to_string(code) + ")");
  dbus_message_iter_next(&args);
  const auto uri = first_uri(args);
  if (!uri) return {ChooserResult::Kind::cancelled, {}, {}};
  const auto path = file_uri_path(*uri);
  if (!path) return failed("the portal gave no local file");
  return {ChooserResult::Kind::chosen, std::filesystem::path(*path), {}};
}

}  // namespace

std::optional<ChooserResult> portal_choose_wav(std::string_view prompt) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return std::nullopt;
  Error err;
  // Private, so that popping messages and closing cannot touch a connection shared with other code
  // in the process.
  Connection bus(dbus_connection_open_private(address, &err.e));
  if (!bus) return std::nullopt;
  if (!dbus_bus_register(bus.get(), &err.e)) return std::nullopt;
  // Left on, this would let libdbus end the whole process when the bus goes away; the loop below
  // reports that loss as a failure instead.
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);

  // Listening before the call, so an answer that comes at once is not missed.
  const std::string rule = std::string("type='signal',interface='") + kRequestInterface + "',member='Response'";
  // Passing an error object makes this call wait for the bus, so the rule is in force when
  // OpenFile is sent. The rule names no path because the request's path is only known from the
  // reply.
  dbus_bus_add_match(bus.get(), rule.c_str(), &err.e);
  if (err.set()) return failed(err.text());

  Message call(dbus_message_new_method_call(kPortal, kPortalPath, kChooserInterface, "OpenFile"));
  if (!call) return failed("out of memory");
  const std::string title = chooser_prompt(prompt);
  const char* parent = "";
  const char* title_c = title.c_str();
  DBusMessageIter args, dict;
  dbus_message_iter_init_append(call.get(), &args);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title_c);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
  append_string_entry(dict, "handle_token", "ctkavo_ref");
  append_bool_entry(dict, "modal", true);
  append_filters(dict);
  dbus_message_iter_close_container(&args, &dict);

  // The 30 seconds cover only the reply that carries the request's path; the user's choice comes
  // later, as a signal.
  Message reply(dbus_connection_send_with_reply_and_block(bus.get(), call.get(), 30000, &err.e));
  if (!reply) {
    // A bus without a portal leaves the caller free to try another chooser; other errors, a
    // timeout among them, become a failed result.
    if (no_portal(err)) return std::nullopt;
    return failed(err.set() ? err.text() : "the portal did not answer");
  }
  const char* handle = nullptr;
  if (!dbus_message_get_args(reply.get(), &err.e, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID)) {
    return failed(err.text());
  }
  const std::string request = handle;

  // The user may take as long as they like; only a lost bus ends the wait.
  // What came in while the call waited for its reply is queued already, so the queue is
  // emptied before each wait.
  do {
    // Each popped message is owned by m and released at the end of its turn; signals for other
    // requests are dropped here.
    while (Message m{dbus_connection_pop_message(bus.get())}) {
      if (dbus_message_is_signal(m.get(), kRequestInterface, "Response") && dbus_message_get_path(m.get()) != nullptr &&
          request == dbus_message_get_path(m.get())) {
        return read_response(m.get());
      }
    }
  } while (dbus_connection_read_write(bus.get(), -1));
  return failed("the session bus went away");
}

#endif

}  // namespace ctplatform
