#include "shell/graph_budget.h"

#include <QString>

#include <cctype>
#include <string>

#include "base/translation.h"
#include "framework/message_box.h"
#include "scene/scene_memory.h"

bool MayOpenGraphWindow(QWidget* owner, const VelkaroDocData& document) {
    const std::uint64_t needed =
        EstimatedGraphBytes(document.m_graphPersons, document.m_graphRelationships.size());
    if (needed <= SceneMemoryBudget()) {
        return true;
    }
    std::string text =
        GraphTooLargeText(document.m_graphPersons.size(), needed, SceneMemoryBudget());
    text.front() = static_cast<char>(std::toupper(text.front()));  // a sentence of its own
    return framework::ShowMessage(
               owner, QString::fromStdString(text) + ".\n\n" + Velkaro::tr("Open it all the same?"),
               "Velkaro", framework::MessageButtons::YesNo,
               framework::MessageIcon::Warning) == framework::MessageAnswer::Yes;
}
