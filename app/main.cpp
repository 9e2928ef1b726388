// The game on a desktop.
int main() {
    return 0;
}
