// Keeps the core library non-empty until the module code lands.
namespace quaro { int placeholder = 0; }
