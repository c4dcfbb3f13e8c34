file(REMOVE_RECURSE
  "libdaytab_model.a"
)
