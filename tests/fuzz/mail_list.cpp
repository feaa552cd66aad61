// The list of mails that the server sends: it is merged into the mailbox, shown, and cached for the next start.
#include "engine/engine.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "engine/scene/node_tree.h"
#include "framework/local_save_game.h"
#include "fuzz.h"
#include "online/mail/user_email_controller.h"
#include "platform/platform.h"

namespace {

struct Machine {
    std::unique_ptr<ct::platform::Platform> platform = ct::platform::Platform::Simulate();
    ct::Engine engine;
    ct::Ref<ct::Node> saving = [] {
        ct::Ref<ct::Node> node = ct::Node::Create("LocalSaveGame");
        node->KeepAcrossScenes();
        node->Add<ct::LocalSaveGame>();
        return node;
    }();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ct;
    fuzz::Prepare();
    static Machine machine;
    const Ref<Node> node = Node::Create("UserEmailController");
    UserEmailController& mailbox = *node->Add<UserEmailController>();
    if (mailbox.SetEmailDataFromServer(fuzz::Text(data, size))) {
        for (const UserEmailData* mail : mailbox.GetAllEmail(true)) {
            mail->GetLocalizedFrom();
            mail->GetLocalizedTitle();
            mail->GetLocalizedContent();
            const std::string cached = mail->ToJson().Dump();
            const std::optional<Json> read = Json::Parse(cached);
            fuzz::Require(read && UserEmailData::FromJson(*read).ToJson().Dump() == cached, "a cached mail reads back");
        }
        mailbox.CheckAndRemoveWrongEmail();
    }
    node->DestroyImmediately();
    NodeTree::Collect(); // as at the end of a frame, which would otherwise never come
    return 0;
}
