// Compiled with -fkeep-inline-functions: linking it links every inline body of the installed
// headers.
#include <zarvo/ZarvoMapOpenAPI.h>

int main() {
    return 0;
}
