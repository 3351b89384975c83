/*
 * Answers the social kit's Java calls from an account stored on this computer. login() reports
 * success at once for a signed-in account and otherwise asks for a name; the dialog's button leads
 * through signIn() to AccountStore, and the outcome goes back through
 * SocialKit::receiveLoginResult(). The getters and graphAnswer() read the same store, so they
 * change together when it signs in or out.
 */
#include "desktop/services/LocalSocialKit.h"

#include <array>

#include <fmt/format.h>
#include <unistd.h>

#include "desktop/services/Dialog.h"
#include "desktop/services/Drawing.h"
#include "desktop/services/JavaMethods.h"
#include "engine/app/Director.h"
#include "engine/ui/TextField.h"
#include "framework/Look.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/FacebookCustom.h"
#include "framework/platform/SocialKit.h"
#include "framework/services/Utils.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr std::size_t kMaxNameLength = 16;

struct Account {
    std::string token;
    std::string firstName;
    bool signedIn = false;
};

/// Empty when the system has no randomness to give.
std::string newToken() {
    std::array<unsigned char, 32> secret{};
    if (getentropy(secret.data(), secret.size()) != 0) return {};
    // Two hex digits per byte, so 64 characters.
    return fmt::format("{:02x}", fmt::join(secret, ""));
}

/// The account, kept in a file that only its owner may read.
class AccountStore : public Singleton<AccountStore> {
public:
    AccountStore() {
        // path_ already has its value, because member initialisers run before this body.
        const Json::Value stored = json::parse(FileUtils::getStringFromFile(path_));
        account_.token = json::asString(json::member(stored, "token"));
        account_.firstName = json::asString(json::member(stored, "first_name"));
        // A signed-in mark without a token counts as signed out, since there would be nothing to
        // derive an id from.
        account_.signedIn = json::asBool(json::member(stored, "signed_in")) && !account_.token.empty();
    }

    bool isSignedIn() const { return account_.signedIn; }
    const std::string& firstName() const { return account_.firstName; }
    std::string token() const { return isSignedIn() ? account_.token : ""; }

    std::string userId() const {
        // Derived from the token each time, so the two cannot disagree.
        return isSignedIn() ? Utils::toLower(SaveHelper::getSHA1(account_.token)) : "";
    }

    /// Fails when the account cannot be stored, since progress would be tied to an id that is then lost.
    bool signIn(const std::string& firstName) {
        // Only an account without a token gets a new one; replacing it would change the user id as
        // well.
        const Account account{account_.token.empty() ? newToken() : account_.token, firstName, true};
        // Saved before it is taken over, so a failure leaves the account in memory as it was.
        if (account.token.empty() || !save(account)) return false;
        account_ = account;
        return true;
    }

    void signOut() {
        // The token and the name stay, for the next sign-in.
        account_.signedIn = false;
        save(account_);
    }

private:
    // The keys must match those that the constructor reads.
    bool save(const Account& account) const {
        Json::Value document;
        document["token"] = account.token;
        document["first_name"] = account.firstName;
        document["signed_in"] = account.signedIn;
        return FileUtils::writeAtomically(path_, json::write(document));
    }

    std::string path_ = Director::getInstance().files().getWritablePath() + "account.json";
    Account account_;
};

AccountStore& account() {
    return AccountStore::getInstance();
}

std::string typedName(const TextField& field) {
    std::string text = field.getString();
    return Utils::trim_inplace(text);
}

void signIn(const std::string& firstName) {
    const bool signedIn = account().signIn(firstName);
    if (!signedIn) showNotice("Sign-in failed", "The game's folder cannot be written to.");
    // Sent after a failure too, so that the game is not left waiting for the login.
    SocialKit::receiveLoginResult(signedIn, signedIn ? "" : "failed");
}

void askForName() {
    constexpr Size kBox{Dialog::kInnerWidth, 76};
    const auto well = makeRoundedBox(kBox, kNight);
    const auto field = well->add(TextField::create("First name", kGameFont, 42, kBox));
    field->setName("firstName");
    field->setPosition(kBox.center());
    field->setColor(kCyan);
    field->setMaxLength(kMaxNameLength);
    // Offers the name from the last sign-in.
    field->setString(account().firstName());

    // Without a name, the dialog stays and the caret returns to the field.
    const auto hasName = [field] {
        if (typedName(*field).empty()) Director::getInstance().input().setFocus(field.get());
        // As the button's isAllowed this also holds for Enter, so signIn() never gets an empty or
        // blank name.
        return !typedName(*field).empty();
    };
    // Weak, because the dialog holds the field through its content and the field's callback holds
    // this; a strong reference would close a circle and keep both alive.
    const Weak<Dialog> dialog = Dialog::show(
        {.name = "signIn",
         .title = "Who is driving?",
         .content = well,
         .message = "Your first name goes on the leaderboards.\n"
                    "This computer remembers you, without a password.",
         .buttons = {{"cancel", "Cancel", [] { SocialKit::receiveLoginResult(false, "cancelled"); }},
                     {"ok", "Sign in", [field] { signIn(typedName(*field)); }, hasName}}});
    // While the field has the focus, submitting and escaping arrive as its own events, so they are
    // passed on to the dialog.
    field->setEventCallback([dialog](TextField::Event event) {
        if (event == TextField::Event::Submitted && dialog) dialog->accept();
        if (event == TextField::Event::Escaped && dialog) dialog->cancel();
    });
    // Comes after show(), which clears the focus.
    Director::getInstance().input().setFocus(field.get());
}

/// Empty, which is no JSON, when nobody is signed in.
std::string graphAnswer(const std::string& path, const std::string& method) {
    if (!account().isSignedIn()) return {};
    Json::Value answer;
    if (method == "DELETE") {
        // Reports success without changing the account.
        answer["success"] = true;
    } else if (path == "/me") {
        answer["id"] = account().userId();
        answer["name"] = answer["first_name"] = account().firstName();
    } else {
        // An empty list for every other path, so the asker finds no entries instead of an error.
        answer["data"] = Json::arrayValue;
    }
    return json::write(answer);
}

void answerRequest(const JavaArguments& arguments) {
    enum Argument : std::size_t { kPath, kMethod, kParameters, kTag };
    // The tag goes back with the answer, so the answer can be matched to its request.
    SocialKit::receiveAnswer(textArgument(arguments, kTag),
                             graphAnswer(textArgument(arguments, kPath), textArgument(arguments, kMethod)));
}

void login() {
    // No dialog when the account is still signed in, also from an earlier run.
    if (account().isSignedIn()) return SocialKit::receiveLoginResult(true, "");
    askForName();
}

}  // namespace

void defineLocalSocialKit(JavaMethodTable& java) {
    using namespace social_kit;
    const auto define = [&java](Method method, JavaMethodTable::Handler handler) {
        java.define(kSocialKitService.method(method.name, method.signature), std::move(handler));
    };
    defineInstance(java, kSocialKitService);
    // Called for its effect alone: the stored account has been read by the time this returns.
    define(kInitialise, procedure([](auto&) { account(); }));
    define(kIsLoggedIn, [](auto&) { return account().isSignedIn(); });
    define(kGetUserId, [](auto&) { return account().userId(); });
    define(kGetAccessToken, [](auto&) { return account().token(); });
    define(kLogin, procedure([](auto&) { login(); }));
    define(kLogout, procedure([](auto&) { account().signOut(); }));
    define(kRequest, procedure(answerRequest));

    // There is nobody to send a game request to.
    java.define(FacebookCustom::requestMethod(), procedure([](auto&) { FacebookCustom::receiveFailure(); }));
}

}  // namespace marevane::desktop
