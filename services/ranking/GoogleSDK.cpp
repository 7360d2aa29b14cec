/*
 * Adapts the phone's game services to the UserSDK interface. Sign-ins go through one shared path
 * that queues the callers' actions and lets a single platform request answer them all. Achievement
 * and score reports are dropped while signed out, whereas page and profile requests are passed on
 * regardless.
 */
#include "services/ranking/GoogleSDK.h"

#include "engine/Engine.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace {
const int32_t kPageRows = 30;
phone::GameServices& gs() { return phone::GameServices::Get(); }
}  // namespace

GoogleSDK::GoogleSDK() : life_(std::make_shared<GoogleSDK*>(this)) {}
GoogleSDK::~GoogleSDK() { *life_ = nullptr; }

void GoogleSDK::Awake() {
    // The platform's services become the ones this run talks to.
    if (engine::Engine* e = engine::Engine::Instance()) gs().Install(*e);
}

void GoogleSDK::Update() {
    if (started_) return;
    started_ = true;
    // The delayed call can outlast this component, so it holds a weak reference instead of this.
    std::weak_ptr<GoogleSDK*> life = life_;
    gui::GTween::DelayedCall(2.0f)->OnComplete([life] {
        if (auto p = life.lock(); p && *p) (*p)->Login_JinMo(nullptr);
    });
}

bool GoogleSDK::Login_Zhudong(LoginCb action) { return Login(true, std::move(action)); }
bool GoogleSDK::Login_JinMo(LoginCb action) { return Login(false, std::move(action)); }

bool GoogleSDK::Login(bool interactive, LoginCb action) {
    // When already signed in, the action runs before this call returns, so callers must be ready
    // for an immediate answer.
    if (Status()) {
        if (action) action(true);
        return true;
    }
    // Queued before the pending check, so an action that arrives during a sign-in joins the same
    // list. A null action is not queued.
    if (action) waiting_.push_back(std::move(action));
    if (mWaitingForAuth) return true;
    mWaitingForAuth = true;
    std::weak_ptr<GoogleSDK*> life = life_;
    gs().Authenticate(interactive, [life](bool b) {
        auto p = life.lock();
        if (!p || !*p) return;
        GoogleSDK* self = *p;
        // Cleared before the actions run, so that one of them may start a new sign-in, for example
        // after a failure.
        self->mWaitingForAuth = false;
        // The list is moved out first: an action that calls Login again appends to waiting_, not
        // to the vector being iterated.
        std::vector<LoginCb> actions = std::move(self->waiting_);
        self->waiting_.clear();
        // The automatic sign-in at start passes no action, so unless somebody joined it, it ends
        // here and the pop-ups stay where they are.
        if (actions.empty()) return;
        if (b) gs().PlacePopupsAtTop();
        for (auto& a : actions)
            if (a) a(b);
    });
    return true;
}

bool GoogleSDK::SignOut() {
    if (Status()) gs().SignOut();
    return true;
}

bool GoogleSDK::Status() { return gs().authenticated(); }

void GoogleSDK::SetAchievement(const std::string& title, float progress) {
    if (Status()) gs().ReportProgress(title, progress);
}

void GoogleSDK::SetAchievementStep(const std::string& title, int32_t step) {
    if (Status()) gs().IncrementAchievement(title, step);
}

void GoogleSDK::ReportScore(int64_t num, const std::string& title) {
    if (Status()) gs().SubmitScore(title, num);
}

void GoogleSDK::LoadScores(const std::string& id, int32_t start, int32_t timeSpan, PageCb callback) {
    // Any start value other than TopScores is treated as PlayerCentered.
    auto from = start == static_cast<int32_t>(phone::GsStart::TopScores) ? phone::GsStart::TopScores
                                                                          : phone::GsStart::PlayerCentered;
    // The receiver gets a pointer to this callback's argument, so it must copy whatever it wants
    // to keep, as PhbRealTime does with the page.
    gs().LoadScores(id, from, timeSpan, kPageRows, [callback](const phone::GsPage& page) {
        if (callback) callback(&page);
    });
}

void GoogleSDK::LoadUsers(const std::vector<std::string>& userids, UsersCb callback) {
    gs().LoadUsers(userids, [callback](const std::vector<phone::GsProfile>& users) {
        if (callback) callback(users);
    });
}

void GoogleSDK::LoadMore(const phone::GsPageToken& token, int32_t rowCount, PageCb callback) {
    gs().LoadMore(token, rowCount, [callback](const phone::GsPage& page) {
        if (callback) callback(&page);
    });
}

void GoogleSDK::ShowingAchievements() { gs().ShowAchievements(); }
void GoogleSDK::ShowingLeaderboard() { gs().ShowLeaderboards(); }
std::string GoogleSDK::GetName() { return Status() ? gs().playerName() : std::string(); }
std::string GoogleSDK::GetID() { return Status() ? gs().playerId() : std::string(); }
