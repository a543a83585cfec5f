/*
 * One worker thread turns label jobs into texels and their smaller copies. Ask replaces the queue,
 * Run takes jobs from its front, paints each without holding m_mutex and appends the result, and
 * TakePainted hands the results over. m_mutex guards the queue, the results and both flags; m_wake
 * rouses the worker, m_done those in WaitUntilDone.
 */
#include "scene/label_painter.h"

#include <algorithm>
#include <utility>

#include "rm/qt_image.h"
#include "scene/label_image.h"
#include "scene/portrait_book.h"

LabelPainter::LabelPainter(std::shared_ptr<PortraitBook> portraits)
    : m_portraits(std::move(portraits)), m_thread([this] { Run(); }) {}

LabelPainter::~LabelPainter() {
    {
        // Set under the mutex, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void LabelPainter::Ask(std::vector<LabelJob> jobs) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    }
    m_wake.notify_all();
    m_done.notify_all();  // an empty list may end a wait
}

std::vector<PaintedLabel> LabelPainter::TakePainted() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_painted, {});
}

bool LabelPainter::Busy() const {
    const std::lock_guard lock(m_mutex);
    return m_painting || !m_queue.empty() || !m_painted.empty();
}

void LabelPainter::WaitUntilDone() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_painting && m_queue.empty(); });
}

void LabelPainter::Run() {
    for (;;) {
        LabelJob job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Tested before the queue is touched, so jobs still waiting at destruction are dropped
            // unpainted.
            if (m_stop) {
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Raised under the same lock that takes the job, so WaitUntilDone never finds the
            // queue empty with this label unpainted.
            m_painting = true;
        }
        // Painting on an image is safe away from the window's thread; so is decoding a photo.
        LabelPortrait portrait;
        if (!job.portrait.empty() && m_portraits) {
            portrait = {true, m_portraits->Square(job.portrait)};
        }
        const QImage image = DrawPersonLabel(job.firstName, job.lastName, job.dates, job.sex,
                                             job.startPerson, QImage::Format_RGB16, portrait);
        PaintedLabel painted{job.card, image.width(), image.height(), rm::Rgb565FromImage(image),
                             {},       job.key};
        std::vector<std::uint32_t> widened(painted.texels.size());
        std::transform(painted.texels.begin(), painted.texels.end(), widened.begin(),
                       rm::ArgbFromRgb565);
        painted.smaller = rm::BuildMipLevels(widened, painted.width, painted.height, job.key);
        {
            const std::lock_guard lock(m_mutex);
            // Stored and the flag lowered under one lock, so Busy has no moment of false before
            // the label is taken.
            m_painted.push_back(std::move(painted));
            m_painting = false;
        }
        m_done.notify_all();
    }
}
