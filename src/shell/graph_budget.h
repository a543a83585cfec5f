// The memory a 3D window of a graph would take, asked about before a window opens.
#pragma once

#include "layout/document_data.h"

class QWidget;

// Whether a 3D window of the document's last graph may open: yes within the memory budget,
// else as the user answers the warning ("Open it all the same?", Yes or No).
bool MayOpenGraphWindow(QWidget* owner, const VelkaroDocData& document);
