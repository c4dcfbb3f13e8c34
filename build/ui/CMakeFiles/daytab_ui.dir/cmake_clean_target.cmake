file(REMOVE_RECURSE
  "libdaytab_ui.a"
)
