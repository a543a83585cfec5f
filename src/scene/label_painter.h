// Paints persons' full labels on a thread of its own, so that a frame never waits for text:
// the 3D window asks for the labels of the persons nearest the camera and takes them as
// they are done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rm/mip_levels.h"

class PortraitBook;

struct LabelJob {
    std::size_t card = 0;  // the caller's number for the label
    std::string firstName;
    std::string lastName;
    std::string dates;
    std::string sex;
    bool startPerson = false;
    // The see-through colour the smaller copies leave out, when the label has one.
    std::optional<std::uint32_t> key;
    // The portrait link whose photo the label shows beside its lines; empty for none.
    std::string portrait;
};

struct PaintedLabel {
    std::size_t card = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> texels;  // 5-6-5, rows top to bottom
    // The smaller copies for drawing it small, made here too (they cost as much as the
    // label's upload), and the see-through colour they leave out.
    std::vector<rm::MipLevel> smaller;
    std::optional<std::uint32_t> key;
};

class LabelPainter {
public:
    // `portraits` gives the photos of the labels that show one.
    explicit LabelPainter(std::shared_ptr<PortraitBook> portraits = nullptr);
    // Stops after the label being painted, if any.
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    // The labels wanted now, most urgent first; those asked for earlier and not yet started
    // are dropped.
    void Ask(std::vector<LabelJob> jobs);
    // The labels painted since the last call, in the order they were done.
    std::vector<PaintedLabel> TakePainted();
    // Labels are waiting, being painted, or painted and not yet taken.
    bool Busy() const;
    // Returns once every label asked for is painted.
    void WaitUntilDone();

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<LabelJob> m_queue;
    std::vector<PaintedLabel> m_painted;
    bool m_painting = false;
    bool m_stop = false;
    std::shared_ptr<PortraitBook> m_portraits;
    std::thread m_thread;  // last: it starts once the members above are made
};
