// Defines one empty function that takes nothing and does nothing.
void daytab_placeholder() {}
