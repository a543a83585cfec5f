/*
 * Weighs the estimated memory of a document's last graph against the scene budget, and leaves the
 * choice to the user when the estimate is higher.
 */
#include "shell/graph_budget.h"

#include <QString>

#include <QLocale>
#include <string>

#include "base/translation.h"
#include "framework/message_box.h"
#include "scene/scene_memory.h"
#include "shell/program_language.h"

namespace {

// "1.5 GB", "700 MB", in the windows' language ("1,5 GB" in German).
QString ProgramBytes(std::uint64_t bytes) {
    const QLocale locale(ProgramLanguage());
    // Units are decimal: 1,500,000,000 bytes become 1.5 GB and 700,000,000 become 700 MB.
    // Megabytes have no decimals, so 400,000 bytes read as 0 MB.
    if (bytes >= 1000ull * 1000 * 1000) {
        return locale.toString(static_cast<double>(bytes) / 1e9, 'f', 1) + " GB";
    }
    return locale.toString(static_cast<double>(bytes) / 1e6, 'f', 0) + " MB";
}

}  // namespace

bool MayOpenGraphWindow(QWidget* owner, const VelkaroDocData& document) {
    const std::uint64_t needed =
        EstimatedGraphBytes(document.m_graphPersons, document.m_graphRelationships.size());
    // A graph that needs exactly the budget still opens without a question. Beyond it, any answer
    // but Yes counts as a refusal.
    if (needed <= SceneMemoryBudget()) {
        return true;
    }
    const QString text =
        Velkaro::tr(
            "The graph places %1 persons and would need about %2 of memory, more than the "
            "%3 a graph may take: fewer generations above or below make it smaller")
            .arg(ProgramNumber(document.m_graphPersons.size()), ProgramBytes(needed),
                 ProgramBytes(SceneMemoryBudget()));
    return framework::ShowMessage(owner, text + ".\n\n" + Velkaro::tr("Open it all the same?"),
                                  "Velkaro", framework::MessageButtons::YesNo,
                                  framework::MessageIcon::Warning) == framework::MessageAnswer::Yes;
}
