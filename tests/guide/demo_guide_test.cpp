// The demo guide's sequences against a recording character: start-up, the toggle and its
// failures, the speaking places, the stored choice and dialog 146.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <set>

#include "framework/application.h"
#include "framework/message_box.h"
#include "framework/modal_dialog.h"
#include "framework/profile.h"
#include "framework/url_opener.h"
#include "guide/demo_guide.h"
#include "guide/genie_upgrade_dlg.h"

namespace {

using Calls = std::vector<std::string>;

// What the fakes were asked, in order, and which operations fail.
struct Script {
    Calls calls;
    std::set<std::string> failing;

    // The call is recorded before its result is chosen, so a failing call shows up in the list
    // too. The two strings differ because the record carries arguments: "SetPosition 40,40" is
    // logged, while "SetPosition" is what a test puts in failing.
    agent::Result Call(const std::string& call, const std::string& operation) {
        calls.push_back(call);
        return failing.count(operation) ? -1 : agent::kOk;
    }
};
// The guide owns the fake server, so the fakes reach the running test's script through this
// pointer. It must be set for as long as a fake lives, since even the server's destructor records
// a call.
Script* g_script = nullptr;

class FakeCharacter : public agent::Character {
public:
    agent::Result SetLanguageID(int id) override {
        return g_script->Call("SetLanguageID " + std::to_string(id), "SetLanguageID");
    }
    // Each kind of request hands back its own number, here 11, so a test can tell from the stored
    // request which call filled it in last.
    agent::Result Show(bool, long& request) override {
        request = 11;
        return g_script->Call("Show", "Show");
    }
    agent::Result Hide(bool, long& request) override {
        request = 12;
        return g_script->Call("Hide", "Hide");
    }
    agent::Result SetPosition(int left, int top) override {
        return g_script->Call("SetPosition " + std::to_string(left) + "," + std::to_string(top),
                              "SetPosition");
    }
    // The animation is part of the failure key, so one gesture can fail while another works.
    agent::Result Play(const QString& animation, long& request) override {
        request = 13;
        return g_script->Call("Play " + animation.toStdString(), "Play " + animation.toStdString());
    }
    agent::Result Speak(const QString& text, long& request) override {
        request = 14;
        // Failures by the text's first word: "Speak Now," fails the texts starting "Now,".
        const std::string said = text.toStdString();
        // Without a space, find gives npos and substr takes the whole text, so a one-word text is
        // its own key.
        return g_script->Call("Speak " + said, "Speak " + said.substr(0, said.find(' ')));
    }
};

class FakeServer : public agent::Server {
public:
    // Recording the destruction lets the tests check that the server goes after Unload and before
    // Uninitialize.
    ~FakeServer() override { g_script->calls.push_back("Release server"); }
    agent::Result Load(const std::optional<QString>& path, long& id, long& request) override {
        request = 1;
        // The same id has to come back in later calls, which is why the expected lists say
        // "GetCharacterEx 7" and "Unload 7".
        id = 7;
        if (!path) {
            return g_script->Call("Load default", "Load default");
        }
        // The folder of the installed character varies by machine, so a path with the expected
        // file name is logged as "Load installed". A different path is logged in full and so
        // breaks the comparison with the expected list.
        const bool installed = path->endsWith("/Genie.character");
        return g_script->Call(installed ? "Load installed" : "Load " + path->toStdString(),
                              "Load installed");
    }
    agent::Result GetCharacterEx(long id, agent::Character*& character) override {
        // The character is a member of the server and dies with it. The pointer is filled in even
        // when the call is told to fail, so the checks for a null g_pCharacter show that the guide
        // dropped it.
        character = &m_character;
        return g_script->Call("GetCharacterEx " + std::to_string(id), "GetCharacterEx");
    }
    agent::Result Unload(long id) override {
        return g_script->Call("Unload " + std::to_string(id), "Unload");
    }
    QString LastError() const override { return "the fake was told to fail"; }

private:
    FakeCharacter m_character;
};

// One message box as the handler saw it; owner is kept for comparing addresses.
struct Box {
    std::string text;
    std::string caption;
    framework::MessageIcon icon;
    QWidget* owner;
};

// "Speak " is the prefix the fake adds when recording. The volume tag belongs to the text and has
// no space after it, so the failure key for this text is "Speak \Vol=65535\Hello,".
const char* const kWelcome =
    "Speak \\Vol=65535\\Hello, Welcome to the Velkaro Demo. This presentation will show you "
    "how to read the Tellwyn family tree, choose graph options and then move the graph.";
const char* const kOpenData =
    "Speak Now, use the File. Open Evaluation Data, command to open the Tellwyn family tree.";
// The path where the first load works; "Load installed" appears only after "Load default" has
// failed.
const Calls kTurnOn = {"Initialize", "CreateServer", "Load default", "GetCharacterEx 7",
                       "SetLanguageID 1033"};
// Undoes the start in reverse: the character, then the server that holds it, then the platform.
const Calls kTurnOff = {"Unload 7", "Release server", "Uninitialize"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class DemoGuide : public ::testing::Test {
protected:
    // Builds the surroundings the guide runs in: a profile on disk, the fake platform, and
    // handlers that record boxes and dialogs instead of waiting for a user.
    void SetUp() override {
        // Has to come before the first use of QSettings, which takes the user's configuration
        // folder from this variable. The tests thus stay out of the developer's own settings.
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
        profile = std::make_unique<framework::Profile>("Quenvik, Inc", "Velkaro");
        // The application gets a bare pointer, so it must be told again whenever the profile is
        // replaced, as Demo() does.
        application.SetProfile(profile.get());
        g_script = &script;
        agent::SetPlatform({[] { return g_script->Call("Initialize", "Initialize") == 0; },
                            [] { g_script->calls.push_back("Uninitialize"); },
                            []() -> std::unique_ptr<agent::Server> {
                                // A failing creation is reported by a null server, not by a result
                                // code, and the fake server is then never built.
                                if (g_script->Call("CreateServer", "CreateServer") != 0) {
                                    return nullptr;
                                }
                                return std::make_unique<FakeServer>();
                            }});
        framework::SetMessageHandler([this](const framework::MessageRequest& request) {
            boxes.push_back({request.text.toStdString(), request.caption.toStdString(),
                             request.icon, request.owner});
            // Checked here, so the rule that a box offers only OK holds for every box a test
            // brings up.
            EXPECT_EQ(request.buttons, framework::MessageButtons::Ok);
            return framework::MessageAnswer::Ok;
        });
        // Only the title is recorded.
        framework::ModalDialog<GenieUpgradeDialog>::SetHandler([this](GenieUpgradeDialog& dialog) {
            upgrades.push_back(dialog.windowTitle().toStdString());
        });
    }
    void TearDown() override {
        // Comes first, while the platform and g_script are still in place: releasing the server
        // records a call through g_script. The guide's state is global and would otherwise pass
        // into the next test.
        ShutdownGenie();
        g_bGenieOn = 0;
        framework::ModalDialog<GenieUpgradeDialog>::SetHandler({});
        framework::SetMessageHandler({});
        agent::SetPlatform({});
        // The placement store works on the profile, so it is cleared before the fixture destroys
        // that profile.
        agent::SetPlacementStore({});
        g_script = nullptr;
    }

    // The stored choice; "(none)" when there is no value.
    std::string Demo() {
        profile.reset();  // writes it out
        // A separate QSettings shows what was really stored, not what the profile object holds in
        // memory.
        const QSettings stored("Quenvik, Inc", "Velkaro");
        const std::string value = stored.contains("1.1/Demo")
                                      ? stored.value("1.1/Demo").toString().toStdString()
                                      : "(none)";
        profile = std::make_unique<framework::Profile>("Quenvik, Inc", "Velkaro");
        // From the reset above until this call the application's pointer names a destroyed
        // profile, so nothing that reads the profile may run in between.
        application.SetProfile(profile.get());
        return value;
    }
    void StoreDemo(const char* value) { profile->WriteString("1.1", "Demo", value); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const Box& box : boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }
    // Turns the guide on through the toggle, which loads the character without showing it, then
    // empties the record so that a test sees only its own calls. A failed ASSERT leaves this
    // helper but not the test that called it.
    void TurnOnQuietly() {
        OnGenie();
        ASSERT_NE(g_pCharacter, nullptr);
        script.calls.clear();
    }

    // Declared before the profile and so destroyed after it: the profile writes its values out
    // when it goes and needs the folder then.
    QTemporaryDir settings;
    framework::Application application;
    std::unique_ptr<framework::Profile> profile;
    Script script;
    std::vector<Box> boxes;
    std::vector<std::string> upgrades;
};

TEST_F(DemoGuide, AnythingButAStoredYesLeavesTheGuideOffAndWritesNothing) {
    // The match is exact, so another case or a trailing space does not count as a yes. The empty
    // entry stands for no stored value and must come first, because the later ones leave theirs in
    // the profile.
    for (const char* stored : {"", "No", "yes", "Yes ", "1"}) {
        if (*stored) {
            StoreDemo(stored);
        }
        StartGenie();
        EXPECT_EQ(g_bGenieOn, 0) << stored;
        EXPECT_EQ(g_pCharacter, nullptr);
        EXPECT_TRUE(script.calls.empty()) << stored;
        EXPECT_EQ(Demo(), *stored ? stored : "(none)");
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DemoGuide, AStoredYesBringsTheGuideBackToGreet) {
    StoreDemo("Yes");
    StartGenie();
    EXPECT_EQ(g_bGenieOn, 1);
    EXPECT_NE(g_pCharacter, nullptr);
    EXPECT_EQ(
        script.calls,
        Join({kTurnOn, {"Show", kWelcome, "SetPosition 40,40", "Play GestureRight", kOpenData}}));
    EXPECT_EQ(Demo(), "Yes");
    EXPECT_TRUE(boxes.empty());
    // The greeting ends with a Speak, and the fake numbers those 14.
    EXPECT_EQ(g_requestId, 14) << "every request fills it in";

    script.calls.clear();
    ShutdownGenie();
    EXPECT_EQ(script.calls, kTurnOff);
    EXPECT_EQ(g_pCharacter, nullptr);
    // Turning the guide off with the toggle stores "No"; shutting down must not, or the guide
    // would stay away at the next start.
    EXPECT_EQ(Demo(), "Yes") << "ending the program keeps the choice";
}

// Each case lets one call of the greeting fail and expects the record to end with that call. If
// Play GestureRight fails, for example, kOpenData is not spoken.
TEST_F(DemoGuide, AGreetingThatFailsStopsAtItsMessageAndLeavesTheGuideOn) {
    const struct {
        const char* failing;
        Calls after;  // the calls after turning on
        const char* message;
    } cases[] = {
        {"Show", {"Show"}, "Failed to show the character"},
        {"Speak \\Vol=65535\\Hello,", {"Show", kWelcome}, "Failed to speak"},
        {"Play GestureRight",
         {"Show", kWelcome, "SetPosition 40,40", "Play GestureRight"},
         "Failed to gesture right"},
        {"Speak Now,",
         {"Show", kWelcome, "SetPosition 40,40", "Play GestureRight", kOpenData},
         "Failed to speak"},
    };
    for (const auto& c : cases) {
        // Assigning to the member keeps its address, so g_script stays valid while the record and
        // the failures start afresh.
        script = Script{{}, {c.failing}};
        boxes.clear();
        StoreDemo("Yes");
        StartGenie();
        EXPECT_EQ(script.calls, Join({kTurnOn, c.after})) << c.failing;
        ASSERT_EQ(boxes.size(), 1u) << c.failing;
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Velkaro");
        EXPECT_EQ(boxes[0].icon, framework::MessageIcon::Warning);
        EXPECT_EQ(g_bGenieOn, 1);
        EXPECT_EQ(Demo(), "Yes");
        // Gives the character back so that the next case starts from nothing; the calls this
        // records vanish with the next assignment to script.
        ShutdownGenie();
    }
}

// A failed start must give back exactly what it had obtained. With GetCharacterEx failing, the
// loaded id 7 is unloaded, the server released and the platform closed; with Initialize failing
// there is nothing to undo.
TEST_F(DemoGuide, AStartThatFailsLeavesTheGuideOffWithNothingHeld) {
    const struct {
        std::set<std::string> failing;
        Calls calls;
        const char* message;  // "" for none
        // True for every failure after Initialize has worked.
        bool upgradeDialog;
    } cases[] = {
        {{"Initialize"},
         {"Initialize"},
         "Failed to initialize the demo helper.  Is a graphical desktop session running?",
         false},
        {{"CreateServer"}, {"Initialize", "CreateServer", "Uninitialize"}, "", true},
        {{"Load default", "Load installed"},
         {"Initialize", "CreateServer", "Load default", "Load installed", "Release server",
          "Uninitialize"},
         "Failed to load genie character",
         true},
        {{"GetCharacterEx"},
         {"Initialize", "CreateServer", "Load default", "GetCharacterEx 7", "Unload 7",
          "Release server", "Uninitialize"},
         "Failed to load character interface",
         true},
        {{"SetLanguageID"}, Join({kTurnOn, kTurnOff}), "Failed to set language", true},
    };
    for (const auto& c : cases) {
        script = Script{{}, c.failing};
        boxes.clear();
        upgrades.clear();
        // Starting from "Yes" makes the "No" checked below proof that the failed start changed the
        // stored choice.
        StoreDemo("Yes");
        StartGenie();
        // The set is sorted, so the case with two failing loads is labelled "Load default".
        const std::string which = *c.failing.begin();
        EXPECT_EQ(script.calls, c.calls) << which;
        EXPECT_EQ(BoxTexts(),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << which;
        EXPECT_EQ(upgrades, c.upgradeDialog ? std::vector<std::string>{"Velkaro Demo upgrade "
                                                                       "instructions"}
                                            : std::vector<std::string>{})
            << which;
        EXPECT_EQ(g_bGenieOn, 0) << which;
        EXPECT_EQ(g_pCharacter, nullptr) << which << ": an off guide holds no character";
        EXPECT_EQ(g_pAgent, nullptr) << which;
        EXPECT_EQ(Demo(), "No") << which;
    }
}

TEST_F(DemoGuide, TheUsersOwnCharacterFirstThenTheInstalledOne) {
    // Only the first load fails. The second makes up for it, so no box appears and the guide
    // counts as on.
    script.failing = {"Load default"};
    OnGenie();
    EXPECT_EQ(script.calls, (Calls{"Initialize", "CreateServer", "Load default", "Load installed",
                                   "GetCharacterEx 7", "SetLanguageID 1033"}));
    ASSERT_TRUE(g_loadPath.has_value());
    EXPECT_TRUE(g_loadPath->endsWith("/Genie.character")) << g_loadPath->toStdString();
    EXPECT_EQ(g_bGenieOn, 1);
    EXPECT_EQ(Demo(), "Yes");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DemoGuide, TheToggleTurnsTheGuideOnAndOff) {
    OnGenie();
    EXPECT_EQ(script.calls, kTurnOn) << "the toggle loads the character";
    EXPECT_EQ(g_bGenieOn, 1);
    EXPECT_EQ(Demo(), "Yes");
    // View > Genie shows it at once, with the welcome of a start.
    script.calls.clear();
    ShowGenie();
    EXPECT_EQ(script.calls,
              (Calls{"Show", kWelcome, "SetPosition 40,40", "Play GestureRight", kOpenData}));
    script.calls.clear();
    OnGenie();
    EXPECT_EQ(script.calls, kTurnOff);
    EXPECT_EQ(g_bGenieOn, 0);
    EXPECT_EQ(g_pCharacter, nullptr);
    EXPECT_EQ(g_pAgent, nullptr);
    EXPECT_EQ(Demo(), "No");

    // On without a character (as a start-up with nothing stored leaves it for a moment):
    // turning off writes nothing.
    script.calls.clear();
    // Neither branch of the toggle stores this word, so finding it unchanged afterwards proves
    // that nothing was written.
    StoreDemo("Maybe");
    g_bGenieOn = 1;
    OnGenie();
    EXPECT_EQ(g_bGenieOn, 0);
    EXPECT_TRUE(script.calls.empty());
    EXPECT_EQ(Demo(), "Maybe");
}

// Where the user drags the character is kept in the profile as "left,top".
TEST_F(DemoGuide, TheCharactersPlaceIsKeptInTheProfile) {
    TurnOnQuietly();
    const agent::PlacementStore& store = agent::GetPlacementStore();
    ASSERT_TRUE(store.load && store.save);
    EXPECT_EQ(store.load(), std::nullopt) << "never dragged";
    // A negative coordinate is a valid place and must survive the trip through the text form.
    store.save(QPoint(612, -8));
    EXPECT_EQ(profile->GetString("1.1", "Genie Position", QString()), "612,-8");
    EXPECT_EQ(store.load(), QPoint(612, -8));
    // Text that is not exactly two numbers counts as no stored place; "12," must not turn into a
    // point with a made-up top.
    for (const char* stored : {"", "612", "a,b", "1,2,3", "12,"}) {
        profile->WriteString("1.1", "Genie Position", stored);
        EXPECT_EQ(store.load(), std::nullopt) << stored;
    }
}

// No character is loaded here, so each step has to return before it reaches for one.
TEST_F(DemoGuide, WithTheGuideOffTheSpeakingPlacesSayNothing) {
    QWidget window;
    SpeakEvaluationDataStep();
    SpeakOptionsFormStep(&window);
    SpeakGraphStep(&window);
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DemoGuide, TheSpeakingPlacesSayTheirSteps) {
    TurnOnQuietly();
    QWidget form;
    SpeakEvaluationDataStep();
    SpeakOptionsFormStep(&form);
    SpeakGraphStep(&form);
    // The steps make four, four and five calls; only the graph step ends by hiding the character.
    EXPECT_EQ(script.calls,
              (Calls{"Show",
                     "Speak Very good.  You should now see a list of family members from the "
                     "Tellwyns.",
                     "Play GestureDown",
                     "Speak Now, double click on Corvel, he should be number 17 in the list.  "
                     "Corvel will then be the starting person for the graph.",
                     "Show",
                     "Speak This is the graph options screen.  It will let you select what type "
                     "of graph options you want to display.",
                     "Play GestureLeft",
                     "Speak Choose a graph type of All-in-One and click on the OK button.", "Show",
                     "Speak This is the 3D graph of Corvel's immediate family.  There are many "
                     "ways you can move the graph.",
                     "Play GestureLeft",
                     "Speak Use your mouse to choose a movement button.  This will cause the "
                     "graph to move.  If you want to create another graph, just close this "
                     "window and choose new graph options from the screen.",
                     "Hide"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DemoGuide, FailuresWhileSpeakingAreToldAndTheStepGoesOn) {
    TurnOnQuietly();
    QWidget form;
    // Every text and every gesture fails.
    script.failing = {"Show",       "Speak Very",   "Speak Now,",       "Play GestureDown",
                      "Speak This", "Speak Choose", "Play GestureLeft", "Speak Use"};
    SpeakEvaluationDataStep();
    EXPECT_EQ(script.calls.size(), 4u);
    // Show fails here as well and brings up no box; the one message is for the first text.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to speak"})
        << "the gesture down and the second text are not examined";
    boxes.clear();
    SpeakOptionsFormStep(&form);
    SpeakGraphStep(&form);
    // The record was not cleared after the first step, so its four calls are still counted.
    EXPECT_EQ(script.calls.size(), 4u + 4 + 5) << "each step runs to its end";
    // Three boxes for each of the two steps: first text, gesture, second text.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Failed to speak", "Failed to gesture left",
                                                    "Failed to speak", "Failed to speak",
                                                    "Failed to gesture left", "Failed to speak"}));
    // The first text's box comes from the window itself.
    for (const std::size_t i : {0u, 3u}) {
        EXPECT_EQ(boxes[i].owner, &form);
        EXPECT_EQ(boxes[i].caption, "Velkaro  3DView");
        EXPECT_EQ(boxes[i].icon, framework::MessageIcon::Warning);
    }
    EXPECT_EQ(boxes[1].caption, "Velkaro");
    EXPECT_EQ(boxes[1].icon, framework::MessageIcon::Warning);
    EXPECT_EQ(g_bGenieOn, 1) << "failures while speaking leave the guide on";
}

TEST_F(DemoGuide, UpgradeDialogOpensItsPageAndOnlyRunWithoutClosesIt) {
    std::vector<std::string> opened;
    // The handler holds a reference to the local list, so it is removed at the end of the test
    // before the list goes away.
    framework::SetUrlHandler([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    GenieUpgradeDialog dialog(nullptr, "no character file at \"/x/Genie.character\"");
    EXPECT_EQ(dialog.windowTitle(), "Velkaro Demo upgrade instructions");
    dialog.show();
    // Saves a picture only when the variable names a folder; the checks do not depend on it.
    if (const QByteArray folder = qgetenv("VELKARO_SCREENSHOTS"); !folder.isEmpty()) {
        dialog.grab().save(QString::fromUtf8(folder) + "/genie_upgrade_dialog.png");
    }
    dialog.UpgradeButton()->click();
    // Escape and the window's close button both open the page and leave the dialog up, so together
    // with the first click they account for the first three addresses in the list.
    dialog.reject();  // Escape
    QCloseEvent close;
    QApplication::sendEvent(&dialog, &close);
    // A close event starts out accepted, so this shows that the dialog refused it.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(dialog.isVisible());
    // The dialog already exists at this point, so the new address can only be used if it is looked
    // up at each click.
    profile->WriteString("1.1", "GeniePage", "https://example.org/genie");
    dialog.UpgradeButton()->click();
    EXPECT_EQ(opened,
              (std::vector<std::string>{
                  "https://www.quenvik.com/velkaro/genie", "https://www.quenvik.com/velkaro/genie",
                  "https://www.quenvik.com/velkaro/genie", "https://example.org/genie"}));
    dialog.RunWithoutButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    // Going on without the character ends the dialog as accepted; Escape did not end it at all.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    framework::SetUrlHandler({});
}

}  // namespace
