// libsecret first: glib's headers name a member "signals", which Qt's
// headers make a keyword.
#include <libsecret/secret.h>

#include "subscription_keyring.h"

#include <QByteArray>

#include <dlfcn.h>

namespace daytab {

namespace {

// The items of this program in the keyring: one per calendar address, with
// the user name beside it and the password as the secret.
const SecretSchema kSchema = {
    "org.daytab.Subscription",
    SECRET_SCHEMA_NONE,
    {
        {"address", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// libsecret's calls, and the glib calls they need, from the library loaded
// at the first use; all null when it cannot be loaded.
struct Secret {
    decltype(&secret_password_storev_sync) store = nullptr;
    decltype(&secret_password_searchv_sync) search = nullptr;
    decltype(&secret_password_lookupv_sync) lookup = nullptr;
    decltype(&secret_password_clearv_sync) clear = nullptr;
    decltype(&secret_password_free) freePassword = nullptr;
    decltype(&secret_retrievable_get_attributes) attributesOf = nullptr;
    decltype(&g_hash_table_new) newTable = nullptr;
    decltype(&g_hash_table_insert) insert = nullptr;
    decltype(&g_hash_table_lookup) find = nullptr;
    decltype(&g_hash_table_unref) unrefTable = nullptr;
    decltype(&g_str_hash) hash = nullptr;
    decltype(&g_str_equal) equal = nullptr;
    decltype(&g_list_free_full) freeList = nullptr;
    decltype(&g_object_unref) unrefObject = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    bool loaded() const { return store != nullptr; }
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

Secret Load()
{
    void* library = ::dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return {};
    Secret s;
    const bool all = Resolve(library, "secret_password_storev_sync", s.store) &&
                     Resolve(library, "secret_password_searchv_sync", s.search) &&
                     Resolve(library, "secret_password_lookupv_sync", s.lookup) &&
                     Resolve(library, "secret_password_clearv_sync", s.clear) &&
                     Resolve(library, "secret_password_free", s.freePassword) &&
                     Resolve(library, "secret_retrievable_get_attributes", s.attributesOf) &&
                     Resolve(library, "g_hash_table_new", s.newTable) &&
                     Resolve(library, "g_hash_table_insert", s.insert) &&
                     Resolve(library, "g_hash_table_lookup", s.find) &&
                     Resolve(library, "g_hash_table_unref", s.unrefTable) &&
                     Resolve(library, "g_str_hash", s.hash) && Resolve(library, "g_str_equal", s.equal) &&
                     Resolve(library, "g_list_free_full", s.freeList) &&
                     Resolve(library, "g_object_unref", s.unrefObject) &&
                     Resolve(library, "g_error_free", s.freeError);
    // Kept loaded: glib's types, once registered, must stay.
    return all ? s : Secret{};
}

const Secret& Library()
{
    static const Secret secret = Load();
    return secret;
}

// The attributes of an item, as libsecret takes them: the strings stay
// owned by the caller and must outlive the table.
class Attributes {
public:
    explicit Attributes(const Secret& s) : s_(s), table_(s.newTable(s.hash, s.equal)) {}
    ~Attributes() { s_.unrefTable(table_); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    Attributes& add(const char* name, const QByteArray& value)
    {
        s_.insert(table_, const_cast<char*>(name), const_cast<char*>(value.constData()));
        return *this;
    }
    GHashTable* table() const { return table_; }

private:
    const Secret& s_;
    GHashTable* table_;
};

// A call's error, dropped: the keyring's problems read as no keyring.
class Error {
public:
    explicit Error(const Secret& s) : s_(s) {}
    ~Error()
    {
        if (error_ != nullptr)
            s_.freeError(error_);
    }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;

    GError** operator&() { return &error_; }
    bool failed() const { return error_ != nullptr; }

private:
    const Secret& s_;
    GError* error_ = nullptr;
};

// The user name kept for `address`, when an item is kept for it.
std::optional<QByteArray> KeptUser(const Secret& s, const QByteArray& address)
{
    Attributes query(s);
    query.add("address", address);
    Error error(s);
    GList* items = s.search(&kSchema, query.table(), SECRET_SEARCH_UNLOCK, nullptr, &error);
    if (error.failed() || items == nullptr)
        return std::nullopt;
    GHashTable* attributes = s.attributesOf(static_cast<SecretRetrievable*>(items->data));
    const auto* user = static_cast<const char*>(s.find(attributes, "user"));
    std::optional<QByteArray> found = QByteArray(user != nullptr ? user : "");
    s.unrefTable(attributes);
    s.freeList(items, s.unrefObject);
    return found;
}

} // namespace

std::optional<Credentials> KeptCredentials(const QString& address)
{
    const Secret& s = Library();
    if (!s.loaded())
        return std::nullopt;
    const QByteArray key = address.toUtf8();
    const std::optional<QByteArray> user = KeptUser(s, key);
    if (!user)
        return std::nullopt;
    Attributes query(s);
    query.add("address", key).add("user", *user);
    Error error(s);
    gchar* password = s.lookup(&kSchema, query.table(), nullptr, &error);
    if (error.failed() || password == nullptr)
        return std::nullopt;
    Credentials found{QString::fromUtf8(*user), QString::fromUtf8(password)};
    s.freePassword(password);
    return found;
}

bool KeepCredentials(const QString& address, const Credentials& credentials)
{
    const Secret& s = Library();
    if (!s.loaded())
        return false;
    ForgetCredentials(address);
    const QByteArray key = address.toUtf8();
    const QByteArray user = credentials.user.toUtf8();
    const QByteArray password = credentials.password.toUtf8();
    const QByteArray label = "DAYTAB: " + key;
    Attributes item(s);
    item.add("address", key).add("user", user);
    Error error(s);
    return s.store(&kSchema, item.table(), SECRET_COLLECTION_DEFAULT, label.constData(), password.constData(), nullptr,
                   &error) &&
           !error.failed();
}

void ForgetCredentials(const QString& address)
{
    const Secret& s = Library();
    if (!s.loaded())
        return;
    const QByteArray key = address.toUtf8();
    Attributes query(s);
    query.add("address", key);
    Error error(s);
    (void)s.clear(&kSchema, query.table(), nullptr, &error);   // nothing kept is no problem
}

} // namespace daytab
