# Turns the program's script, which emscripten writes into the page, into
# text that the page's own script runs after the first paint: its parsing
# then no longer delays the lookup's first paint.
#   cmake -DPAGE=bel-adverbs.html -P defer_program.cmake
file(READ ${PAGE} page)
set(program_start "<script>\n\nvar BelAdverbs")
string(FIND "${page}" "${program_start}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE}: no program script found")
endif()
string(REPLACE "${program_start}" "<script type=\"text/plain\" id=\"program\">\n\nvar BelAdverbs"
    page "${page}")
file(WRITE ${PAGE} "${page}")
