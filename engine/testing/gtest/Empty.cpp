// The tests' shared libraries are made of the engine and game libraries they link whole;
// this file only gives each a source of its own.
