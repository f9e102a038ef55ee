#pragma once

#include <functional>
#include <memory>

#include <QPrinter>
#include <QString>

namespace ferlo {

// Makes the printer the Print command keeps from one print to the next.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

// Qt's printer at high resolution, on the system's default printer.
std::unique_ptr<QPrinter> makeSystemPrinter();

// Why the print service did not take the document a printer handed it, as
// a reason after "could not be printed on the printer "office": ", asked as
// soon as the document has ended; empty when the service took it.
using PrintRefusal = std::function<QString()>;

// Qt's printer hands a document for a print queue to CUPS when the document
// ends and says nothing of CUPS's answer: a queue that refuses jobs prints
// nothing while the document seems to have ended well. CUPS keeps its last
// answer for each thread; when that answer was a failure, this says that
// the print service cannot be reached (at its address), or that it did not
// take the document, in its words (a queue not accepting jobs, ...).
QString cupsRefusal();

}  // namespace ferlo
