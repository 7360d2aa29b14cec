/*
 * Keeps the list of other apps to offer, fetches their icons and reports installs that followed a
 * click. InitMgr loads the stored list and binds the messages; OnUpdate then drives the rest: one
 * install check, one request for the game count, whose answer leads through OnCount to OnList, and
 * after that DownStep, one entry at a time. Over works out which entries can be shown whenever a
 * stage ends. Answers arrive later through callbacks, which reach the manager by way of life_ and
 * do nothing once it is gone.
 */
#include "services/moregames/MoreGameMgr.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/TaskType.h"
#include "framework/game/GameCoreBase.h"
#include "framework/save/Serialization.h"
#include "services/moregames/AutoMgr.h"
#include "services/moregames/DownloadJson.h"
#include "services/moregames/MoreGameWnd2.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"

namespace ZqCommon {

std::vector<std::shared_ptr<MoreGame>> MoreGameMgr::_CanUsedGames;
bool MoreGameMgr::_CanOpen = false;

namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
// Gives an empty string when no base address is set, so callers can test for that instead of
// requesting a bare path.
std::string withPath(const std::string& settingKey, const char* path) {
    std::string base = DownloadJson::RemoteBase(settingKey);
    return base.empty() ? std::string() : base + path;
}
std::string ownPackage() {
    ISDKUtils* sdk = SDKUtils::inst();
    return sdk ? sdk->GetPkgName() : std::string();
}
// Without an SDK or a package name the answer is false.
bool installed(const std::string& pkg) {
    ISDKUtils* sdk = SDKUtils::inst();
    return sdk && !pkg.empty() && sdk->CheckAppInstalled(pkg);
}
}  // namespace

std::string MoreGameMgr::_CheckGameMoreNumUrl() { return withPath("moregames.Host", "/main/cfg/GetGameCount.json"); }
std::string MoreGameMgr::_ConfigUrl() { return withPath("moregames.Host", "/main/cfg/more_game.json"); }
std::string MoreGameMgr::_DownImgUrl() { return withPath("moregames.Host", "/main/icon_ms/"); }
std::string MoreGameMgr::_Matrix_Url() { return withPath("moregames.ReportHost", "/index.php/api/matrix_game/index"); }

// life_ holds a pointer back to this object. Callbacks keep a weak_ptr to it, so a pending
// download neither prolongs the manager's life nor touches it afterwards.
MoreGameMgr::MoreGameMgr() : life_(std::make_shared<MoreGameMgr*>(this)) {}

// Clears the statics as well, since they would outlive the manager and go on offering its games.
MoreGameMgr::~MoreGameMgr() {
    *life_ = nullptr;
    _CanUsedGames.clear();
    _CanOpen = false;
}

void MoreGameMgr::InitMgr() {
    ISDKUtils* sdk = SDKUtils::inst();
    _DiskSpace = sdk ? sdk->GetFreeDiskSpace() : 0;
    if (sdk) {
        // "marker|key|channel"; a sign without a separator has no key.
        std::string sign = sdk->RequestSign();
        size_t a = sign.find('|');
        if (a != std::string::npos) {
            size_t b = sign.find('|', a + 1);
            // For "m|abc|ch" a is 1 and b is 5, so three characters from index 2 give "abc". With
            // no second bar the rest of the sign is the key.
            _AppKey = sign.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        }
    }

    _MoreGames.clear();
    if (engine::PlayerPrefs::HasKey(_MoreGameKey)) {
        std::string text = engine::PlayerPrefs::GetString(_MoreGameKey);
        if (auto j = engine::ParseJson(text, "the stored more-games list"); j && j->is_object()) {
            // An object without a "target" array leaves the list empty without a warning; the
            // warning below is for text that is not a JSON object.
            auto it = j->find("target");
            if (it != j->end() && it->is_array()) {
                for (auto& g : MoreGame::ListFromJson(*it, "stored"))
                    _MoreGames.push_back(std::make_shared<MoreGame>(std::move(g)));
            }
        } else {
            engine::Log::Warning("MoreGameMgr: the stored list cannot be read; starting with none");
        }
    }
    // Runs before the messages are bound, so MoreGameCanOpen answers from the stored list at once,
    // without waiting for the network.
    Over();

    Bind(MsgID::MoreGameOpen, [this](IMsg* m) -> IMsgRst* {
        auto* rec = dynamic_cast<MsgCallBackBool*>(m);
        if (!rec) engine::Log::Warning("MoreGameMgr: MoreGameOpen without a callback record");
        // The window is created on the first open and reused for later ones.
        if (!_MoreGameWnd) _MoreGameWnd = std::make_unique<MoreGameWnd2>();
        _MoreGameWnd->Open();
        _MoreGameWnd->_cb = rec ? rec->_Cb : nullptr;
        return nullptr;
    });
    Bind(MsgID::MoreGameCanOpen, [](IMsg*) -> IMsgRst* { return MsgRstBool::Get(_CanOpen); });
    Bind(MsgID::RefashMoreGame, [this](IMsg*) -> IMsgRst* {
        if (_MoreGameWnd && _MoreGameWnd->_Exist()) _MoreGameWnd->Init();
        return nullptr;
    });
    Bind(MsgID::SaveMoreGame, [this](IMsg*) -> IMsgRst* {
        Save();
        return nullptr;
    });
    Bind(MsgID::UpdateMatrixGame, [this](IMsg* m) -> IMsgRst* {
        auto* rec = dynamic_cast<MsgInt*>(m);
        if (!rec) {
            engine::Log::Warning("MoreGameMgr: UpdateMatrixGame without a count record, ignored");
            return nullptr;
        }
        UpdateMatrixGame(rec->_Value);
        return nullptr;
    });
    // HaveDownload sends messages of its own, so it is left to the first OnUpdate instead of
    // running during setup.
    _StartCheckDue = true;
}

// An entry can be shown once its icon is stored and when it is not this app itself. The usable
// list shares its objects with _MoreGames, so a change made through one is seen by the other and
// by Save.
void MoreGameMgr::Over() {
    std::string own = ownPackage();
    _CanUsedGames.clear();
    for (auto& g : _MoreGames)
        if (g->_IsDone() && g->pkg_name != own) _CanUsedGames.push_back(g);
    _CanOpen = !_CanUsedGames.empty();
}

void MoreGameMgr::Save() {
    std::vector<MoreGame> list;
    list.reserve(_MoreGames.size());
    for (auto& g : _MoreGames) list.push_back(*g);
    nlohmann::ordered_json j = Serialization<MoreGame>(std::move(list));
    engine::PlayerPrefs::SetString(_MoreGameKey, j.dump());
}

void MoreGameMgr::HaveDownload() {
    int32_t count = 0;
    for (auto& g : _MoreGames) {
        if (g->_ClickNum > 0 && installed(g->pkg_name)) {
            // Clearing the clicks makes an install count once; without it the same app would be
            // reported again on the next run.
            g->_ClickNum = 0;
            ++count;
            Msg::Send(MsgID::CompleteTask, TaskType::Download, 1, true);
        }
    }
    if (count > 0) Save();
    // Sent even when the count is 0, because UpdateMatrixGame then retries a total left unreported
    // by an earlier run.
    Msg::Send(MsgID::UpdateMatrixGame, count);
}

void MoreGameMgr::UpdateMatrixGame(int32_t n) {
    if (n < 0) {
        engine::Log::Warning("MoreGameMgr: negative install count " + std::to_string(n) + " ignored");
        n = 0;
    }
    // The unreported count is kept in the store at once, so a report that
    // never answers (or a quit meanwhile) loses nothing.
    int32_t total = engine::PlayerPrefs::GetInt(kMatrixKey, 0);
    if (total < 0) total = 0;
    if (n > 0) {
        // Compares before adding, so the sum cannot overflow: with 2147483640 stored and n = 10
        // the limit is 2147483637, and the total is capped at INT32_MAX.
        total = total > INT32_MAX - n ? INT32_MAX : total + n;
        engine::PlayerPrefs::SetInt(kMatrixKey, total);
    }
    _Matrix_daily_new_user = total;
    if (total <= 0) return;
    Msg::Send(MsgID::SaveMoreGame);
    // One report at a time. With 3 under way and 2 more installs the stored total is 5; sending 5
    // now would count the first 3 twice.
    if (_Reporting) {
        _ReportAgain = true;
        return;
    }
    Report(total);
}

void MoreGameMgr::Report(int32_t total) {
    std::string url = _Matrix_Url();
    if (url.empty()) return;  // no report address: the count waits in the store
    _Reporting = true;
    std::weak_ptr<MoreGameMgr*> life = life_;
    DownloadJson::DownJson(url + "?log=" + DownloadJson::EscapeQueryValue(std::to_string(total) + "|" + _AppKey),
                           [life, total](const std::string& answer) {
                               // If the manager is gone, the stored count stays as it was and is
                               // sent again in a later run.
                               auto p = life.lock();
                               if (!p || !*p) return;
                               MoreGameMgr& self = **p;
                               self._Reporting = false;
                               bool ok = trim(answer) == "Ok";
                               int32_t left = engine::PlayerPrefs::GetInt(kMatrixKey, 0);
                               if (ok) {
                                   // Only what this report carried is acknowledged;
                                   // installs counted meanwhile stay.
                                   left = left > total ? left - total : 0;
                                   // With 3 reported and 5 stored by now, 2 remain for the next
                                   // report.
                                   engine::PlayerPrefs::SetInt(kMatrixKey, left);
                               }
                               self._Matrix_daily_new_user = left;
                               bool again = self._ReportAgain;
                               self._ReportAgain = false;
                               // Continues at once only after a success. After a failure the count
                               // waits for the next UpdateMatrixGame, so a failing server is not
                               // asked over and over.
                               if (ok && again && left > 0) self.Report(left);
                           });
}

// The install check comes before the disk and AutoMgr tests, so installs are counted even when no
// games are to be fetched. While either test fails, the request and the image steps are held back.
bool MoreGameMgr::OnUpdate(int32_t) {
    if (_StartCheckDue) {
        _StartCheckDue = false;
        HaveDownload();
    }
    if (_DiskSpace <= kMinFreeDiskMB || !AutoMgr::_OpenMoreGame()) return false;
    if (!_Checked) {
        // Set before the request goes out, so a failed or slow answer does not lead to another
        // request on the next update.
        _Checked = true;
        std::string url = _CheckGameMoreNumUrl();
        if (url.empty()) {
            Over();
            return false;
        }
        std::weak_ptr<MoreGameMgr*> life = life_;
        DownloadJson::DownJson(url, [life](const std::string& text) {
            if (auto p = life.lock(); p && *p) (*p)->OnCount(text);
        });
        return false;
    }
    if (_DownImg && !GameCoreBase::_InGame) {
        // Cleared before the call, because DownStep may set it again right away; clearing it
        // afterwards would lose that and stop the chain. Image steps also pause while a game is
        // being played.
        _DownImg = false;
        DownStep();
    }
    return false;
}

// The number serves as a switch: 0, no answer or unreadable text ends the check with the stored
// list, and another value leads to the request for the full list. The value itself is not compared
// with the list's length.
void MoreGameMgr::OnCount(const std::string& text) {
    std::string t = trim(text);
    int64_t n = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // from_chars stops at the first character it cannot use, so "12abc" would give 12; requiring
    // ptr to reach the end refuses it.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || n == 0) {
        if (!t.empty() && (ec != std::errc() || ptr != t.data() + t.size()))
            engine::Log::Warning("MoreGameMgr: the game count is not a number");
        Over();
        return;
    }
    std::weak_ptr<MoreGameMgr*> life = life_;
    DownloadJson::DownJson(_ConfigUrl(), [life](const std::string& body) {
        if (auto p = life.lock(); p && *p) (*p)->OnList(body);
    });
}

// Merges the remote list into the stored one. Entries the remote list no longer names are kept,
// and a body that is not an array changes nothing.
void MoreGameMgr::OnList(const std::string& text) {
    std::optional<nlohmann::json> j;
    if (!text.empty()) j = engine::ParseJson(text, "the more-games list");
    if (!j || !j->is_array()) {
        if (j) engine::Log::Warning("MoreGameMgr: the more-games list is not an array");
        Over();
        return;
    }
    if (j->size() > kMaxEntries)
        engine::Log::Warning("MoreGameMgr: the more-games list has " + std::to_string(j->size()) +
                             " entries; only the first " + std::to_string(kMaxEntries) + " are read");
    size_t n = std::min(j->size(), kMaxEntries);
    for (size_t i = 0; i < n; ++i) {
        MoreGame remote;
        std::string why;
        if (!MoreGame::FromJson((*j)[i], remote, why)) {
            engine::Log::Warning("MoreGameMgr: list entry " + std::to_string(i) + " skipped: " + why);
            continue;
        }
        if (!MoreGame::IsPackageName(remote.pkg_name)) {
            engine::Log::Warning("MoreGameMgr: list entry " + std::to_string(i) + " skipped: \"" +
                                 remote.pkg_name.substr(0, 80) + "\" is not a package name");
            continue;
        }
        // An installed app is not added, and if it is already known its entry is left as it
        // stands.
        if (installed(remote.pkg_name)) continue;
        // Matched by id against the growing list, so an id that appears twice in the remote list
        // updates one entry instead of adding two.
        std::shared_ptr<MoreGame> known;
        for (auto& g : _MoreGames)
            if (g->id == remote.id) { known = g; break; }
        if (known) {
            known->pkg_name = remote.pkg_name;
            known->name = remote.name;
            known->game_type = remote.game_type;
            known->game_group = remote.game_group;
            // A new version makes the stored images stale. With img at 0 DownStep fetches the icon
            // again, and Over leaves the entry out until that is done.
            if (known->version != remote.version) known->img = known->bg_img_1 = known->bg_img_2 = 0;
            known->version = remote.version;
        } else {
            // Local bookkeeping starts fresh whatever the remote entry says.
            remote.img = remote.bg_img_1 = remote.bg_img_2 = 0;
            remote._ClickNum = 0;
            _MoreGames.push_back(std::make_shared<MoreGame>(std::move(remote)));
        }
    }
    // Starts the walk at the first entry; OnUpdate picks it up from the flag.
    down_index = 0;
    _DownImg = true;
}

// Handles the entry at down_index and sets _DownImg when there is more to do. Past the end it
// saves and leaves the flag off, which ends the walk.
void MoreGameMgr::DownStep() {
    if (down_index < 0 || static_cast<size_t>(down_index) >= _MoreGames.size()) {
        Save();
        Over();
        return;
    }
    std::shared_ptr<MoreGame> g = _MoreGames[static_cast<size_t>(down_index)];
    if (g->img == 1) {
        ++down_index;
        _DownImg = true;
        return;
    }
    std::string base = _DownImgUrl();
    std::weak_ptr<MoreGameMgr*> life = life_;
    // The callback shares ownership of the entry, so the entry stays valid until the answer comes,
    // whatever happens to the list.
    DownloadJson::DownImg(base + g->img_url(), [life, g](engine::ImageDecode::SurfacePtr pic) {
        auto p = life.lock();
        if (!p || !*p) return;
        MoreGameMgr& self = **p;
        bool written = false;
        if (pic) {
            if (auto png = engine::Png::Encode(pic.get())) {
                std::string file = engine::DataFolder::Path() + "/" + g->img_url();
                written = engine::WriteFile(file, *png);
                if (!written) engine::Log::Warning("MoreGameMgr: cannot write " + file);
            }
        }
        // A failed download, encoding or write ends the walk: neither the index nor the flag
        // moves. Icons fetched so far become usable through Over, and the next run's list starts
        // again from index 0.
        if (!written) {
            self.Save();
            self.Over();
            return;
        }
        // Marked done after the file is written, and saved entry by entry, so quitting midway
        // keeps the finished icons and never records one that is not on disk.
        g->img = 1;
        self.Save();
        ++self.down_index;
        self._DownImg = true;
    });
}

}  // namespace ZqCommon
