#include <libsecret/secret.h>

#include "credential_store.h"

namespace platform::credentials {

namespace {

// The attribute table libsecret wants; it borrows the strings of `key`.
class Attributes {
 public:
  explicit Attributes(const Key& key) : table_(g_hash_table_new(g_str_hash, g_str_equal)) {
    for (const auto& [name, value] : key.attributes)
      g_hash_table_insert(table_, const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str()));
  }
  ~Attributes() { g_hash_table_unref(table_); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  GHashTable* get() const { return table_; }

 private:
  GHashTable* table_;
};

// A schema of string attributes named after the key's attributes. The schema's name is
// stored with each secret, so a look-up only finds secrets stored with the same schema.
class Schema {
 public:
  explicit Schema(const Key& key) {
    GHashTable* types = g_hash_table_new(g_str_hash, g_str_equal);
    for (const auto& attribute : key.attributes)
      g_hash_table_insert(types, const_cast<char*>(attribute.first.c_str()),
                          GINT_TO_POINTER(SECRET_SCHEMA_ATTRIBUTE_STRING));
    schema_ = secret_schema_newv(key.schema.c_str(), SECRET_SCHEMA_NONE, types);
    g_hash_table_unref(types);
  }
  ~Schema() { secret_schema_unref(schema_); }
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;
  const SecretSchema* get() const { return schema_; }

 private:
  SecretSchema* schema_;
};

// The session bus for the length of one call, or none. Holding it keeps the connection
// that libsecret shares with us the same for the whole call. A shared bus connection ends
// the process when the bus goes away, unless told otherwise; a lost store must not end
// the game.
class SessionBus {
 public:
  SessionBus() {
    GError* error = nullptr;
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (error) g_error_free(error);
    if (bus_) g_dbus_connection_set_exit_on_close(bus_, FALSE);
  }
  ~SessionBus() {
    if (bus_) g_object_unref(bus_);
  }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  bool usable() const { return bus_ && !g_dbus_connection_is_closed(bus_); }

 private:
  GDBusConnection* bus_ = nullptr;
};

// Every failure of the store (the service missing, the bus closed, a prompt dismissed)
// means the same to the caller. The message is dropped: it never holds the secret, but
// the caller has nothing to show of it.
Status Failed(GError* error) {
  g_error_free(error);
  return Status::Unreachable;
}

}  // namespace

Status Store(const Key& key, const std::string& label, const std::string& secret) {
  SessionBus bus;
  if (!bus.usable()) return Status::Unreachable;
  Schema schema(key);
  Attributes attributes(key);
  SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  GError* error = nullptr;
  gboolean stored = secret_password_storev_binary_sync(schema.get(), attributes.get(), SECRET_COLLECTION_DEFAULT,
                                                       label.c_str(), value, nullptr, &error);
  secret_value_unref(value);
  if (error) return Failed(error);
  return stored ? Status::Done : Status::Unreachable;
}

Found LookUp(const Key& key) {
  SessionBus bus;
  if (!bus.usable()) return {};
  Schema schema(key);
  Attributes attributes(key);
  GError* error = nullptr;
  SecretValue* value = secret_password_lookupv_binary_sync(schema.get(), attributes.get(), nullptr, &error);
  if (error) return {Failed(error), {}};
  if (!value) return {Status::NotFound, {}};
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  Found found{Status::Done, std::string(bytes, length)};
  secret_value_unref(value);  // libsecret wipes its copy
  return found;
}

Status Clear(const Key& key) {
  SessionBus bus;
  if (!bus.usable()) return Status::Unreachable;
  Schema schema(key);
  Attributes attributes(key);
  GError* error = nullptr;
  gboolean removed = secret_password_clearv_sync(schema.get(), attributes.get(), nullptr, &error);
  if (error) return Failed(error);
  return removed ? Status::Done : Status::NotFound;
}

}  // namespace platform::credentials
