/*
 * Writes the pages of one job to a PDF through a single writer and painter, both made by the first
 * startPage, so a job without pages creates no file. Each page runs from startPage through drawing
 * on pageCanvas to endPage, and finish or abort closes the job. Canvases borrow the painter and
 * must not be used after the job ends.
 */
#include "gdi/PrintJob.h"

#include <cstdio>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "gdi/PdfCanvas.h"
#include "gdi/QtApplication.h"

namespace gdi::detail {

PrintJob::PrintJob(std::string path, std::string title, bool landscape, bool a4)
    : m_path(std::move(path)), m_title(std::move(title)), m_landscape(landscape), m_a4(a4) {}

PrintJob::~PrintJob() {
    if (m_painter && m_painter->isActive()) m_painter->end();
}

bool PrintJob::startPage() {
    if (m_pageOpen) return false;
    if (!m_writer) {
        ensureQt();
        m_writer = std::make_unique<QPdfWriter>(QString::fromLocal8Bit(m_path.c_str()));
        m_writer->setResolution(600);
        m_writer->setTitle(QString::fromLocal8Bit(m_title.c_str()));
        m_writer->setCreator(QStringLiteral("Lumetra"));
        m_writer->setPageLayout(QPageLayout(QPageSize(m_a4 ? QPageSize::A4 : QPageSize::Letter),
                                            m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_painter = std::make_unique<QPainter>();
        // The first page comes with the painter; later ones are asked for.
        if (!m_painter->begin(m_writer.get())) return false;
    } else if (!m_writer->newPage()) {
        return false;
    }
    m_pageOpen = true;
    ++m_pages;
    return true;
}

bool PrintJob::endPage() {
    if (!m_pageOpen) return false;
    m_pageOpen = false;
    return true;
}

bool PrintJob::finish() {
    m_pageOpen = false;
    // A job that never started a page has nothing to close and counts as a success.
    if (!m_painter) return true;
    return m_painter->end();
}

void PrintJob::abort() {
    m_pageOpen = false;
    if (m_painter && m_painter->isActive()) m_painter->end();
    // The painter goes before the writer it draws on.
    m_painter.reset();
    m_writer.reset();
    // With no page started, a file already at this path is not this job's and stays.
    if (m_pages > 0) std::remove(m_path.c_str());
}

std::unique_ptr<Canvas> PrintJob::pageCanvas() {
    if (!m_pageOpen || !m_painter) return nullptr;
    return std::make_unique<PdfCanvas>(*m_painter);
}

}  // namespace gdi::detail
