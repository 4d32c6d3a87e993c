/*
 * Chains each thread's open recordings through m_outer, so they must close in the reverse order of
 * opening.
 */
#include "gdi/TextRecording.h"

namespace gdi {
namespace {

thread_local TextRecording* t_current = nullptr;

}  // namespace

TextRecording::TextRecording() : m_outer(t_current) { t_current = this; }

TextRecording::~TextRecording() { t_current = m_outer; }

TextRecording* TextRecording::current() { return t_current; }

}  // namespace gdi
