// The guide character's layer: speech tags, character files, the request queue, the desktop
// server with a recording voice, and how the character looks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "agent/character_file.h"
#include "agent/character_painter.h"
#include "agent/character_window.h"
#include "agent/desktop_server.h"
#include "agent/request_queue.h"
#include "agent/speech_tags.h"
#include "agent/voice.h"
#include "image_compare.h"
#include "outcome_testing.h"

namespace {

// VELKARO_RESOURCES has to be a string literal supplied by the build, since it is joined to the
// file name at compile time.
const QString kCharacterFile = QStringLiteral(VELKARO_RESOURCES "/Genie.character");

TEST(SpeechTags, TagsAreTakenOutAndVolumeRead) {
    const struct {
        const char* raw;
        const char* text;
        double volume;
    } cases[] = {
        {"\\Vol=65535\\Hello, Welcome", "Hello, Welcome", 1.0},
        {"\\Vol=0\\Quiet", "Quiet", 0.0},
        {"\\Vol=99999999\\Loud", "Loud", 1.0},
        {"Say \\Pau=500\\then \\Emp\\this", "Say then this", 1.0},
        {"A \\\\ backslash", "A \\ backslash", 1.0},
        {"C:\\path to nowhere", "C:\\path to nowhere", 1.0},  // no closing backslash
        {"\\Vol=x\\Bad volume", "Bad volume", 1.0},
        {"\\1=2\\Not a tag", "\\1=2\\Not a tag", 1.0},
        {"Trailing \\", "Trailing \\", 1.0},
    };
    for (const auto& c : cases) {
        const agent::SpokenText spoken = agent::ParseSpeechTags(c.raw);
        // The raw text goes with each failure because the loop's line number is the same for every
        // row.
        EXPECT_EQ(spoken.text, c.text) << c.raw;
        EXPECT_DOUBLE_EQ(spoken.volume, c.volume) << c.raw;
    }
}

TEST(CharacterFile, TheInstalledCharacterReads) {
    QFile file(kCharacterFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    agent::CharacterLook look;
    std::string error;
    ASSERT_TRUE(Took(agent::ParseCharacterFile(text.toStdString()), look, error)) << error;
    EXPECT_EQ(look.name, "Genie");
    EXPECT_EQ(look.width, 120);
    EXPECT_EQ(look.height, 150);
    // Colours are held as 0xRRGGBB, so "#2f6fd0" in a file reads as this number.
    EXPECT_EQ(look.body, 0x2f6fd0u);
    for (const char* animation : {"GestureRight", "GestureDown", "GestureLeft"}) {
        EXPECT_TRUE(look.HasAnimation(animation)) << animation;
    }
}

TEST(CharacterFile, BadFilesAreRefusedWithTheLine) {
    const std::string good =
        "VelkaroCharacter 1\nName=G\nSize=100x120\nBody=#000000\n"
        "Skin=#ffffff\nSash=#AbCdEf\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "line 1: not a character file (it must start with \"VelkaroCharacter 1\")"},
        {"VelkaroCharacter 2\n",
         "line 1: not a character file (it must start with "
         "\"VelkaroCharacter 1\")"},
        {good + "Size=10x120\n", "line 7: bad value for Size: \"10x120\""},
        {good + "Size=100x\n", "line 7: bad value for Size: \"100x\""},
        {good + "Body=#12345g\n", "line 7: bad value for Body: \"#12345g\""},
        {good + "no equals sign\n", "line 7: expected Key=Value"},
        {"VelkaroCharacter 1\nName=G\nSize=100x120\nBody=#000000\nSkin=#ffffff\n", "no Sash given"},
        {good + std::string(agent::kMaxCharacterFileBytes, '#'),
         "the file is larger than a character file can be"},
    };
    for (const auto& c : cases) {
        agent::CharacterLook look;
        std::string error;
        EXPECT_FALSE(Took(agent::ParseCharacterFile(c.text), look, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    agent::CharacterLook look;
    std::string error;
    // What the reader lets pass: a line holding just a carriage return, a comment, and a key it
    // doesn't know. The file still counts as complete, and with no animation named in it the list
    // stays empty.
    EXPECT_TRUE(Took(agent::ParseCharacterFile(good + "\r\n# note\nFuture=1\n"), look, error))
        << error;
    EXPECT_EQ(look.sash, 0xabcdefu);
    EXPECT_TRUE(look.animations.empty());
}

// A queue with a voice that records what it is told to say.
class Queue : public ::testing::Test {
protected:
    // Both callbacks reach members declared after the queue, so they may run only once the whole
    // fixture is built. The first one's result tells the queue whether a voice has taken the text.
    agent::RequestQueue queue{[this](const agent::SpokenText& speech) {
                                  said.push_back(speech.text);
                                  return voice;
                              },
                              [this] { ++stops; }};
    std::vector<std::string> said;
    // False makes the queue time a speech by its reading time; true makes it wait for
    // SpeechFinished or the speech limit.
    bool voice = false;
    int stops = 0;

    long Speak(const char* text) {
        return queue.Add(agent::RequestKind::Speak, agent::Motion::Idle, {text, 1.0});
    }
};

TEST_F(Queue, RequestsRunInTheOrderMadeOneAfterTheOther) {
    const long show = queue.Add(agent::RequestKind::Show);
    const long speak = Speak("Hello");
    const long play = queue.Add(agent::RequestKind::Play, agent::Motion::GestureRight);
    const long hide = queue.Add(agent::RequestKind::Hide);
    // Numbers start at 1 and rise by one per request, whatever its kind; the tests on Finished()
    // rely on them.
    EXPECT_EQ((std::vector<long>{show, speak, play, hide}), (std::vector<long>{1, 2, 3, 4}));
    EXPECT_FALSE(queue.Visible()) << "nothing has run yet: the calls returned at once";
    EXPECT_TRUE(said.empty());

    // Half of the 500 ms a show takes, hence an appear of 0.5.
    queue.Advance(250);
    EXPECT_TRUE(queue.Visible());
    EXPECT_DOUBLE_EQ(queue.CurrentPose().appear, 0.5) << "half way through showing";
    // The call that ends the show also starts the speech: a request doesn't wait for the next
    // Advance to begin.
    queue.Advance(250);
    EXPECT_EQ(said, std::vector<std::string>{"Hello"}) << "speech starts as the show ends";
    EXPECT_EQ(queue.BalloonText(), "Hello");
    // One millisecond short of the reading time, so the speech is still running and only the show
    // is finished.
    queue.Advance(agent::RequestQueue::ReadingTimeMs("Hello") - 1);
    EXPECT_EQ(queue.Finished(), std::deque<long>{show});
    // The first millisecond ends the speech and the other 400 go to the gesture: time left over
    // from one request is passed on to the next within the same call.
    queue.Advance(1 + 400);
    EXPECT_EQ(queue.Finished(), (std::deque<long>{show, speak}));
    EXPECT_GT(queue.CurrentPose().rightArm, 0.9) << "the gesture is up";
    EXPECT_EQ(queue.BalloonText(), "Hello") << "the balloon stays a moment for reading";
    // The gesture has had 400 ms, so 1200 more bring it to 1600; the remaining 250 fall in the
    // hide, which leaves the character visible until its last 250 ms are over.
    queue.Advance(1200 + 250);
    EXPECT_TRUE(queue.BalloonText().empty());
    EXPECT_TRUE(queue.Visible()) << "hiding";
    queue.Advance(250);
    EXPECT_FALSE(queue.Visible());
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(queue.Finished(), (std::deque<long>{show, speak, play, hide}));
    // The voice callback returned false, so there was never a voice to stop.
    EXPECT_EQ(stops, 0);
}

TEST_F(Queue, AVoiceHoldsTheQueueUntilItHasSpokenOrIsPastItsTime) {
    voice = true;
    Speak("First");
    const long second = Speak("Second");
    // Twice the reading time would have ended a speech without a voice; with one, the reading time
    // doesn't count.
    queue.Advance(agent::RequestQueue::ReadingTimeMs("First") * 2);
    EXPECT_EQ(said, std::vector<std::string>{"First"}) << "the voice is still talking";
    queue.SpeechFinished(true);
    // No time passes here; the call just gives the queue its chance to start the second speech.
    queue.Advance(0);
    EXPECT_EQ(said, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(queue.BalloonText(), "Second");
    // A voice that never says it has finished is stopped when its time is long past.
    queue.Advance(agent::RequestQueue::SpeechLimitMs("Second"));
    // Passing the limit both stops the voice and finishes the request, so a silent voice can't
    // block the requests behind it.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(queue.Finished().back(), second);
}

TEST_F(Queue, AVoiceThatFailsLeavesTheBalloonForTheReadingTime) {
    voice = true;
    Speak("Some words to read");
    queue.Advance(100);
    queue.SpeechFinished(false);
    // The reading time runs from the start of the speech, not from the failure: 100 ms are already
    // spent, so this reaches one millisecond before the end and the next Advance(1) completes it.
    queue.Advance(agent::RequestQueue::ReadingTimeMs("Some words to read") - 101);
    EXPECT_TRUE(queue.Busy());
    queue.Advance(1);
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(stops, 0) << "nothing to stop";
    queue.SpeechFinished(true);  // late news from the voice changes nothing
    EXPECT_FALSE(queue.Busy());
}

// A voice for the desktop server's characters that records and never talks.
struct RecordedSpeech {
    QString text;
    double volume;
};
// Global because the factory makes the voices and the server's characters keep them, so a test has
// no voice object of its own to ask. SetUp empties it, or one test would see another's speech.
std::vector<RecordedSpeech> g_spoken;

class RecordingVoice : public agent::Voice {
public:
    bool Say(const QString& text, double volume) override {
        g_spoken.push_back({text, volume});
        // Refusing the text makes the queue fall back on the reading time, so these tests run on
        // Advance alone and need no sound.
        return false;
    }
    void Stop() override {}
};

class Server : public ::testing::Test {
protected:
    void SetUp() override {
        g_spoken.clear();
        agent::SetVoiceFactory([] { return std::make_unique<RecordingVoice>(); });
    }
    void TearDown() override {
        // The factory and the placement store are set for the whole process and would carry over
        // into later tests. The store's callbacks may also refer to a test's local variables,
        // which are gone by now, while the server member is destroyed only after this.
        agent::SetVoiceFactory({});
        agent::SetPlacementStore({});
    }

    // Loads the installed character: the desktop's own, or null when that failed.
    agent::DesktopCharacter* LoadDesktopCharacter() {
        agent::Character* character = nullptr;
        // Load fills in the fixture's id, which a test can then use to unload the character again.
        if (server.Load(kCharacterFile, id, request) != agent::kOk ||
            server.GetCharacterEx(id, character) != agent::kOk) {
            return nullptr;
        }
        return dynamic_cast<agent::DesktopCharacter*>(character);
    }

    QString Write(const char* name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // function that returns a QString. The file is closed, and its text written out, when
        // `file` goes out of scope on return.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    // Must stay above the server, whose initializer asks it for a path.
    QTemporaryDir folder;
    // The server's default character is a file no test creates, so loading without a path has to
    // fail in a known way.
    agent::DesktopServer server{folder.filePath("missing.character")};
    long id = 0;
    long request = 0;
};

TEST_F(Server, LoadsCharacterFilesAndSaysWhyNot) {
    // No path given means the default file, and the message names the path that was tried.
    EXPECT_EQ(server.Load(std::nullopt, id, request), agent::kFileNotFound);
    EXPECT_EQ(server.LastError(),
              "no character file at \"" + folder.filePath("missing.character") + "\"");
    EXPECT_EQ(server.Load(Write("bad.character", "Not one\n"), id, request), agent::kBadFile);
    EXPECT_TRUE(
        server.LastError().endsWith("line 1: not a character file (it must start with "
                                    "\"VelkaroCharacter 1\")"))
        << server.LastError().toStdString();
    EXPECT_EQ(server.Load(folder.path(), id, request), agent::kFileNotFound) << "a folder";

    ASSERT_EQ(server.Load(kCharacterFile, id, request), agent::kOk);
    agent::Character* character = nullptr;
    ASSERT_EQ(server.GetCharacterEx(id, character), agent::kOk);
    EXPECT_EQ(server.GetCharacterEx(id + 1, character), agent::kNoSuchCharacter);
    EXPECT_EQ(server.Unload(id), agent::kOk);
    // An id is good for one Unload; after that it is unknown, like one never given out.
    EXPECT_EQ(server.Unload(id), agent::kNoSuchCharacter);
}

TEST_F(Server, TheCharacterTakesRequestsAndRunsThemInTime) {
    ASSERT_EQ(server.Load(kCharacterFile, id, request), agent::kOk);
    agent::Character* character = nullptr;
    ASSERT_EQ(server.GetCharacterEx(id, character), agent::kOk);
    auto* desktop = dynamic_cast<agent::DesktopCharacter*>(character);
    ASSERT_NE(desktop, nullptr);

    // 0x409 is the Windows language id for US English and 0x407 the one for German.
    EXPECT_EQ(character->SetLanguageID(0x409), agent::kOk);
    EXPECT_EQ(character->SetLanguageID(0x407), agent::kBadArgument);
    EXPECT_EQ(character->Play("Wave", request), agent::kNoSuchAnimation);
    // With its tag taken out the text is empty. A refused call like this one or the one before
    // adds nothing to the queue, as the count at the end shows.
    EXPECT_EQ(character->Speak("\\Vol=65535\\", request), agent::kBadArgument) << "nothing to say";
    EXPECT_EQ(character->Show(false, request), agent::kOk);
    EXPECT_EQ(character->Speak("\\Vol=32768\\Hello there", request), agent::kOk);
    EXPECT_EQ(character->Play("GestureDown", request), agent::kOk);
    EXPECT_EQ(character->SetPosition(40, 40), agent::kOk);
    EXPECT_EQ(desktop->Window().pos(), QPoint(40, 40)) << "a move takes effect at once";
    EXPECT_TRUE(g_spoken.empty()) << "the calls only queued";
    EXPECT_FALSE(desktop->Window().isVisible());

    // Exactly the length of the show, so the window is up and the speech has just begun.
    desktop->Advance(500);
    EXPECT_TRUE(desktop->Window().isVisible());
    ASSERT_EQ(g_spoken.size(), 1u);
    EXPECT_EQ(g_spoken[0].text, "Hello there");
    // 32768 / 65535 is about 0.500008, hence the tolerance.
    EXPECT_NEAR(g_spoken[0].volume, 0.5, 0.001);
    EXPECT_EQ(desktop->Queue().BalloonText(), "Hello there");
    agent::CharacterLook installed;
    installed.width = 120;
    installed.height = 150;
    EXPECT_EQ(desktop->Window().size(), agent::CharacterImageSize(installed));
    EXPECT_EQ(character->Hide(false, request), agent::kOk);
    // Far longer than the speech, the gesture and the hide need together, so the queue runs empty.
    desktop->Advance(60'000);
    EXPECT_FALSE(desktop->Window().isVisible());
    // Show, Speak, Play and Hide; SetPosition acts at once and is not a request.
    EXPECT_EQ(desktop->Queue().Finished().size(), 4u);
}

TEST_F(Server, TheProgramEndsWithItsLastWindowWhileTheCharacterShows) {
    agent::DesktopCharacter* desktop = LoadDesktopCharacter();
    ASSERT_NE(desktop, nullptr);
    desktop->Show(false, request);
    desktop->Advance(1000);
    ASSERT_TRUE(desktop->Window().isVisible());
    QWidget main;
    main.show();
    // Runs once exec() has started its event loop; closing the window before that would not end
    // the loop.
    QTimer::singleShot(0, &main, &QWidget::close);
    // Turns a loop that would never end into a failure with a code of its own: the character's
    // window must not count as one that keeps the program running.
    QTimer::singleShot(5000, [] { QApplication::exit(7); });  // the program would go on
    EXPECT_EQ(QApplication::exec(), 0);
}

// The user drags the character with the left button; it stays there against the program's
// own moves, is kept for the next run, and is never put off the screen.
TEST_F(Server, TheUserDragsTheCharacterWhereItStays) {
    std::optional<QPoint> kept;
    // The first callback is asked for the kept place, the second is given a new one; both work on
    // `kept`.
    agent::SetPlacementStore({[&] { return kept; }, [&](QPoint where) { kept = where; }});
    agent::DesktopCharacter* desktop = LoadDesktopCharacter();
    ASSERT_NE(desktop, nullptr);
    agent::Character* character = desktop;
    character->Show(false, request);
    desktop->Advance(1000);
    character->SetPosition(40, 40);
    QWidget& window = desktop->Window();
    // Sends a mouse event straight to the window, without the system's pointer. The local position
    // is worked out anew each time because the window moves during the drag. `held` is the state
    // after the event, so a release passes NoButton, and a move names no button as its cause.
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        const QPoint local = global - window.pos();
        QMouseEvent event(type, local, local, global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    // Taken hold of 20 pixels right of and below the corner at 40, 40. That offset is kept, so a
    // pointer at 360, 260 puts the corner at 340, 240.
    send(QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton);
    send(QEvent::MouseMove, {260, 160}, Qt::LeftButton);
    send(QEvent::MouseMove, {360, 260}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), QPoint(340, 240)) << "the window follows the pointer";
    EXPECT_FALSE(kept) << "kept when the button is let go";
    send(QEvent::MouseButtonRelease, {360, 260}, Qt::NoButton);
    EXPECT_EQ(kept, QPoint(340, 240));
    EXPECT_EQ(character->SetPosition(40, 40), agent::kOk);
    EXPECT_EQ(window.pos(), QPoint(340, 240)) << "the user's place wins over the program's";

    send(QEvent::MouseButtonPress, {350, 250}, Qt::LeftButton);
    // Following the pointer would put the corner at -5010, -5010; the window has to stop at the
    // edge of the available area instead.
    send(QEvent::MouseMove, {-5000, -5000}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {-5000, -5000}, Qt::NoButton);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.geometry())) << "not off the screen";

    // The next run puts it where it was kept, also when the screen has since grown smaller.
    kept = QPoint(100'000, 120);
    // Unloaded first so that the next load makes a new character that reads the kept place. From
    // here on the window is taken from `desktop` again, as `window` refers to the old one.
    ASSERT_EQ(server.Unload(id), agent::kOk);
    desktop = LoadDesktopCharacter();
    ASSERT_NE(desktop, nullptr);
    character = desktop;
    // QRect::right() is the last column inside the rectangle, so the edge is one further. Only x
    // is pulled back; 120 fits and is left alone.
    EXPECT_EQ(desktop->Window().x() + desktop->Window().width(), screen.right() + 1);
    EXPECT_EQ(desktop->Window().y(), 120);
    // A place read from the store counts as the user's too, so the program's move is ignored
    // without a new drag.
    character->SetPosition(40, 40);
    EXPECT_EQ(desktop->Window().y(), 120);
}

// Poses side by side: standing, each gesture at its height, appearing; and a balloon.
// The character never covers a modal dialog's buttons: it is out of sight while one is open
// and back when it closes.
TEST(CharacterWindowTest, StepsOutOfSightWhileAModalDialogIsOpen) {
    agent::CharacterWindow character;
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    character.SetPicture(picture);
    character.show();
    ASSERT_TRUE(character.isVisible());
    QWidget owner;
    owner.show();
    QDialog dialog(&owner);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    // Window activation comes through the event loop, so the test waits for the effect, up to two
    // seconds, instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !character.isVisible(); }, 2000));
    dialog.hide();
    owner.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return character.isVisible(); }, 2000));
    // Hidden by its character while a dialog is open, it stays hidden after.
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !character.isVisible(); }, 2000));
    // The character is already out of sight here, so this call changes nothing to be seen; it must
    // still cancel the return when the dialog closes.
    character.hide();
    dialog.hide();
    owner.activateWindow();
    // A fixed wait, because waiting for "not visible" would succeed at once and prove nothing;
    // this leaves time for a wrong return to happen.
    QTest::qWait(100);
    EXPECT_FALSE(character.isVisible());
}

TEST(CharacterPainter, LooksAsReviewed) {
    QFile file(kCharacterFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    agent::CharacterLook look;
    std::string error;
    ASSERT_TRUE(Took(agent::ParseCharacterFile(file.readAll().toStdString()), look, error))
        << error;
    const QSize cell = agent::CharacterImageSize(look);
    // Two columns by three rows, one cell for each of the six poses. A new QImage holds undefined
    // pixels, so the fill is needed for a repeatable picture.
    QImage sheet(cell.width() * 2, cell.height() * 3, QImage::Format_ARGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter painter(&sheet);
    const struct {
        agent::Motion motion;
        double progress;
        const char* balloon;
    } poses[] = {
        {agent::Motion::Idle, 0, "Hello, Welcome to the Velkaro Demo."},
        {agent::Motion::GestureRight, 0.5, ""},
        {agent::Motion::GestureLeft, 0.5, ""},
        {agent::Motion::GestureDown, 0.5, ""},
        {agent::Motion::Show, 0.5, ""},
        {agent::Motion::Idle, 0,
         "A longer text wraps in the balloon: now, double click on "
         "Corvel, he should be number 17 in the list."},
    };
    // The count must match `poses`, and the sheet's rows must grow with it. Cells fill left to
    // right, then down: i = 3 goes to column 1, row 1.
    for (int i = 0; i < 6; ++i) {
        // A clock past the blink, at the bottom of the float.
        const agent::Pose pose = agent::PoseAt(poses[i].motion, poses[i].progress, 200);
        painter.drawImage((i % 2) * cell.width(), (i / 2) * cell.height(),
                          agent::PaintCharacter(look, pose, poses[i].balloon));
    }
    // The painter must be done with the sheet before its pixels are read.
    painter.end();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(sheet.width()) * sheet.height());
    // Copied by scan line, so the result is packed without relying on how the image lays out its
    // rows in memory. Each pixel is 0xAARRGGBB.
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(sheet.constScanLine(y));
        std::copy(row, row + sheet.width(), pixels.begin() + static_cast<long>(y) * sheet.width());
    }
    const ImageCompareResult result =
        CompareWithBaseline("agent_character.png", sheet.width(), sheet.height(), pixels);
    EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
