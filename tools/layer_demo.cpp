// Placeholder until the layer can open windows.
#include <cstdio>
int main() { std::puts("Kemo layer demo: not built yet"); return 0; }
