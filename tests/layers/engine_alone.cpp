// Linked with every object of an engine library and only the libraries below it: the link
// fails when any of them calls up into the screen toolkit or a face.
int main() { return 0; }
