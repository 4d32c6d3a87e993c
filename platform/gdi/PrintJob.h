#pragma once
// Inside the platform only: one print job of a printer device context, written as a PDF through Qt.

#include <memory>
#include <string>

#include "gdi/Canvas.h"

class QPainter;
class QPdfWriter;

namespace gdi::detail {

class PrintJob {
public:
    // `landscape` turns the page, Letter or, with `a4`, A4.
    PrintJob(std::string path, std::string title, bool landscape, bool a4 = false);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool startPage();
    bool endPage();
    // Finishes the file; false when it could not be written.
    bool finish();
    // Stops and removes whatever was written.
    void abort();
    bool pageOpen() const { return m_pageOpen; }
    // A canvas on the open page; null between pages.
    std::unique_ptr<Canvas> pageCanvas();

private:
    std::string m_path;
    std::string m_title;
    bool m_landscape;
    bool m_a4;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    bool m_pageOpen = false;
    int m_pages = 0;
};

}  // namespace gdi::detail
