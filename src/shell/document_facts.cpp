/*
 * Reads a family file's facts on a worker thread into a temporary store, then hands them to the
 * windows' thread through Qt's queued calls. Two things end a reading early: a shared flag that
 * its progress callback passes on, and a generation number that makes calls already queued do
 * nothing. The finished store waits in m_read under the mutex until the queued call or a save,
 * whichever comes first, moves it to m_store. Starting, opening and clearing first end the reading
 * before them.
 */
#include "shell/document_facts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <chrono>

#include "family/file_io.h"
#include "family/gedzip_import.h"

DocumentFacts::~DocumentFacts() {
    // Closing while the facts are read does not wait for the whole file.
    ++*m_generation;
    // The flag must be set before the join, which would otherwise last until the reading ends by
    // itself. The join cannot be left out, as the thread uses this object's members.
    m_stop->store(true);
    Join();
}

void DocumentFacts::Join() {
    if (m_reader.joinable()) {
        m_reader.join();
    }
    m_finished = true;
}

void DocumentFacts::Clear() {
    ++*m_generation;
    m_stop->store(true);
    // Joined before m_read is emptied, since the reader may still fill it, and before the mutex is
    // taken, since the reader needs that to finish.
    Join();
    // A new flag, because the old one stays true and would stop the next reading at once.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_store.reset();
    const std::lock_guard lock(m_mutex);
    m_read.reset();
}

void DocumentFacts::ReadInBackground(const std::string& path, FactsReading reading,
                                     Progress progress, std::function<void(Outcome<Read>)> done) {
    Clear();
    const int generation = *m_generation;
    // A weak pointer lets a queued call outlive this object: lock() then gives null. If the object
    // lives but was cleared, say from generation 3 to 4, the numbers differ and the call is
    // dropped.
    const std::weak_ptr<int> alive = m_generation;
    // Runs `call` on the windows' thread, unless the document moved on meanwhile.
    const auto onWindowsThread = [alive, generation](std::function<void()> call) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, generation, call = std::move(call)] {
                const std::shared_ptr<int> current = alive.lock();
                if (current && *current == generation) {
                    call();
                }
            },
            Qt::QueuedConnection);
    };
    // Each hundredth of the file read is told, once.
    reading.progress = [stop = m_stop, progress = std::move(progress), onWindowsThread, told = -1](
                           std::uint64_t done, std::uint64_t total) mutable {
        // A total of 0 must not be divided by. With 124 told last, 129 is still in hundredth 12
        // and is passed over, while 130 is told.
        const int permille = total > 0 ? static_cast<int>(done * 1000 / total) : 0;
        if (progress && permille / 10 != told / 10) {
            told = permille;
            onWindowsThread([progress, permille] { progress(permille); });
        }
        return !stop->load();
    };
    m_finished = false;
    m_reader = std::thread(
        [this, path, reading = std::move(reading), done = std::move(done), generation, alive] {
            const auto start = std::chrono::steady_clock::now();
            Outcome<Read> result = Fail("not read");
            Outcome<FamilyFile, FileProblem> file = ReadFamilyFileFacts(path, reading);
            Outcome<std::unique_ptr<FactsStore>> store = FactsStore::CreateTemporary();
            // The first failure decides the result, and later steps run only when those before
            // them succeeded.
            if (!file) {
                result = Fail(file.Error().Text());
            } else if (!store) {
                result = store.Error();
            } else if (Outcome<> put = store.Value()->Put(file.Value()); !put) {
                result = put.Error();
            } else if (Outcome<> told = store.Value()->SetFamilyFile(AbsolutePath(path)); !told) {
                result = told.Error();
            } else if (Outcome<ParentTies> ties = store.Value()->AllParentTies(); !ties) {
                result = ties.Error();
            } else if (Outcome<LifeEventArray> lives =
                           store.Value()->LifeEvents(file.Value().persons.size());
                       !lives) {
                result = lives.Error();
            } else {
                // As a document opened with its facts learns them: what the store made of them.
                Read read;
                read.persons = file.Value().persons.size();
                read.ties = std::move(ties.Value());
                read.lives = std::move(lives.Value());
                // The portraits' links are taken before the next line moves the families out of
                // the file.
                read.portraits = PortraitLinksOf(file.Value());
                read.families.families = std::move(file.Value().families);
                read.seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                result = std::move(read);
                const std::lock_guard lock(m_mutex);
                // Stored before the call below is queued, so that call finds it unless a save took
                // it first.
                m_read = std::move(store.Value());
            }
            // The windows' thread takes the facts, unless the document moved on meanwhile.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, done, generation, alive, result = std::move(result)]() mutable {
                    const std::shared_ptr<int> current = alive.lock();
                    if (!current || *current != generation) {
                        return;
                    }
                    // The generation check above must come first, because `this` may be gone. The
                    // wait is short, as queuing this call is the reader's last step.
                    Join();
                    {
                        // (A save may have taken them already.)
                        const std::lock_guard lock(m_mutex);
                        if (m_read) {
                            m_store = std::move(m_read);
                        }
                    }
                    // Called last, so that Store() already gives the new facts when `done` runs.
                    if (done) {
                        done(std::move(result));
                    }
                },
                Qt::QueuedConnection);
        });
}

Outcome<> DocumentFacts::OpenBeside(const std::string& documentPath) {
    Clear();
    Outcome<std::unique_ptr<FactsStore>> opened = OpenFactsOf(documentPath);
    if (!opened) {
        return opened.Error();
    }
    m_store = std::move(opened.Value());
    return {};
}

Outcome<> DocumentFacts::SaveBeside(const std::string& documentPath) {
    if (m_reader.joinable()) {
        // The facts go with the document even while they are still read: wait for them.
        // (The reading's queued call still tells the document.)
        m_reader.join();
        const std::lock_guard lock(m_mutex);
        if (m_read) {
            m_store = std::move(m_read);
        }
    }
    if (!m_store) {
        return {};
    }
    return SaveFactsOf(documentPath, *m_store);
}
